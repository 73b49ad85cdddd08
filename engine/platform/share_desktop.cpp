#include <GLFW/glfw3.h>

#include "engine/core/log.h"
#include "engine/platform/share.h"
#include "engine/platform/url.h"

namespace eng {

bool Share::Send(const Post& post) {
  Remember(post);
  // The compose page cannot take an image: the text goes to the clipboard
  // too, so the player can paste it wherever they post.
  if (GLFWwindow* window = glfwGetCurrentContext()) {
    glfwSetClipboardString(window,
                           (post.text + (post.link.empty() ? "" : " " + post.link)).c_str());
  }
  if (!post.imagePath.empty())
    Log::Info("Share: image " + post.imagePath + " is not attached on the desktop");
  return Url::Open(ComposeUrl(post));
}

}  // namespace eng
