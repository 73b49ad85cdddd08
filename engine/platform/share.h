// The platform's share action: a text with a link and an image handed to the
// device's share facility. Desktop: the text is copied to the clipboard and
// the compose page opens in the default browser (through Url, never a
// shell). Web: the browser's share sheet where it exists. What the user then
// does (post, cancel) is not reported back.
#pragma once

#include <string>

namespace eng {

class Share {
 public:
  struct Post {
    std::string text, link, imagePath;
  };
  // False when nothing could be handed on (no compose page, no share sheet).
  static bool Send(const Post& post);
  // The last post handed to Send (tests and logs); empty before any.
  static const Post& Last();
  // The compose page for a post: text and link percent-encoded.
  static std::string ComposeUrl(const Post& post);

 private:
  // Each backend's Send records the post first.
  static void Remember(const Post& post);
};

}  // namespace eng
