/*
 * Passes a link on unchanged to the engine's URL opener.
 */
#include "core/globalOpenURL.h"

#include "engine/platform/url.h"

void globalOpenURL::OpenURL(const std::string& URL) {
  eng::Url::Open(URL);
}
