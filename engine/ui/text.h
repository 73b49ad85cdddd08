// A UI text: UTF-8, any of the font's scripts, aligned in its rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/textLayout.h"

namespace eng {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  Text(const Text& o)
      : Graphic(o),
        text(o.text),
        fontSize(o.fontSize),
        alignment(o.alignment),
        lineSpacing(o.lineSpacing),
        wrap(o.wrap),
        font(o.font) {}

  std::string text;
  float fontSize = 28;
  TextAnchor alignment = TextAnchor::upperLeft;
  float lineSpacing = 1;
  bool wrap = true;
  std::shared_ptr<Font> font;  // none: the current language's (Font::Default())

  // The laid-out text for the current rectangle (cached until something changes).
  const TextLayout& layout();
  // Size of the text on one line per paragraph, without wrapping.
  Vec2 preferredSize();
  void Build(UiDrawList& out, float alpha) override;

 private:
  Font& fontRef();
  float PixelScale() const;
  struct Key {
    std::string text;
    float fontSize, pixelScale, lineSpacing;
    Vec2 box;
    TextAnchor alignment;
    bool wrap;
    uint64_t generation;
    const Font* font;
    bool operator==(const Key&) const = default;
  };
  Key cachedKey_{};
  TextLayout cached_;
  bool hasCache_ = false;
};

}  // namespace eng
