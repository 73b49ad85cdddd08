/*
 * Remembers the latest post and builds a web address that opens a compose page with the post's
 * text and optional link filled in.
 */
#include "engine/platform/share.h"

#include <cstdio>

namespace eng {

namespace {
Share::Post last;
}

void Share::Remember(const Post& post) {
  last = post;
}

const Share::Post& Share::Last() {
  return last;
}

std::string Share::ComposeUrl(const Post& post) {
  auto encode = [](const std::string& s) {
    std::string out;
    // Unsigned, so bytes above 127 print as two hex digits instead of a sign-extended value; UTF-8
    // text is encoded byte by byte, and a space becomes %20.
    for (unsigned char c : s) {
      const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
      if (plain) {
        out += static_cast<char>(c);
      } else {
        // Room for the percent sign, two digits and the terminating zero.
        char buf[4];
        std::snprintf(buf, sizeof buf, "%%%02X", c);
        out += buf;
      }
    }
    return out;
  };
  std::string url = "https://twitter.com/intent/tweet?text=" + encode(post.text);
  if (!post.link.empty()) url += "&url=" + encode(post.link);
  return url;
}

}  // namespace eng
