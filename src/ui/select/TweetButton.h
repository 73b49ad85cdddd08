// The share button of a record's detail window: holds the text, link and
// image of the record shown and hands them to the platform's share action.
#pragma once

#include <string>

#include "engine/core/component.h"

class TweetButton : public eng::Component {
 public:
  std::string tweetText = "null";
  std::string tweetUrl;
  std::string tweetImagePath;

  void SetTweetMessage(const std::string& _tweetText, const std::string& _tweetURL,
                       const std::string& _tweetImagePath);
  void PushTweetButton();

  // Where the record pictures are written for the share facility.
  static std::string streamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);
};
