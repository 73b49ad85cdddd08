#include <emscripten/emscripten.h>

#include "engine/core/log.h"
#include "engine/platform/share.h"
#include "engine/platform/url.h"

namespace {

// clang-format off
// 1 when the browser's share sheet took the post (the image attached when the
// browser can share files), 0 when this browser has no share sheet.
EM_JS(int, kolu_share_sheet, (const char* text, const char* link, const char* imagePath), {
  if (!navigator.share) return 0;
  var post = {text: UTF8ToString(text)};
  var url = UTF8ToString(link);
  if (url) post.url = url;
  var path = UTF8ToString(imagePath);
  if (path && navigator.canShare) {
    try {
      var name = path.substring(path.lastIndexOf("/") + 1) || "kolu.png";
      var file = new File([FS.readFile(path)], name, {type: "image/png"});
      if (navigator.canShare({files: [file]})) post.files = [file];
    } catch (e) {
      console.warn("Share: image " + path + " not attached: " + e);
    }
  }
  navigator.share(post).catch(function(e) {
    // The player closing the sheet is no failure.
    if (!e || e.name !== "AbortError") console.warn("Share: the share sheet failed: " + e);
  });
  return 1;
});
// clang-format on

}  // namespace

namespace eng {

bool Share::Send(const Post& post) {
  Remember(post);
  if (kolu_share_sheet(post.text.c_str(), post.link.c_str(), post.imagePath.c_str())) return true;
  Log::Info("Share: no share sheet in this browser; opening the compose page");
  return Url::Open(ComposeUrl(post));
}

}  // namespace eng
