/*
 * Keeps the text, link and picture path of one record until the button is pushed, then sends them
 * through eng::Share with the path joined to a folder shared by all instances.
 */
#include "ui/select/TweetButton.h"

#include <utility>

#include "engine/platform/share.h"

namespace {
std::string assetsPath = "records";
}

void TweetButton::SetTweetMessage(const std::string& _tweetText, const std::string& _tweetURL,
                                  const std::string& _tweetImagePath) {
  tweetText = _tweetText;
  tweetUrl = _tweetURL;
  tweetImagePath = _tweetImagePath;
}

void TweetButton::PushTweetButton() {
  eng::Share::Send({tweetText, tweetUrl, assetsPath + "/" + tweetImagePath});
}

std::string TweetButton::streamingAssetsPath() {
  return assetsPath;
}

void TweetButton::SetStreamingAssetsPath(std::string path) {
  assetsPath = std::move(path);
}
