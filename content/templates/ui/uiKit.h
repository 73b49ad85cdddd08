// The game's widget kit: panels, labels, buttons and icons in one palette, so
// every screen looks like the same game. Positions are relative to an anchor
// of the parent's rectangle (0..1 per axis, origin bottom-left), in pixels.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/textLayout.h"

namespace eng {
class Button;
class Image;
class Object;
class Text;
}  // namespace eng

namespace uiKit {

// Palette.
inline const eng::Color kInk{0.22f, 0.2f, 0.28f, 1};
inline const eng::Color kPaper{1.0f, 0.97f, 0.9f, 1};
inline const eng::Color kAccent{0.98f, 0.62f, 0.42f, 1};
inline const eng::Color kAccentCool{0.45f, 0.68f, 0.95f, 1};
inline const eng::Color kGold{1.0f, 0.82f, 0.3f, 1};
inline const eng::Color kShade{0.1f, 0.08f, 0.16f, 0.55f};
inline const eng::Color kWhite{1, 1, 1, 1};

// An empty UI element placed at `anchor` of its parent.
eng::Object* Node(const std::string& name, eng::Object* parent, eng::Vec2 anchor, eng::Vec2 size,
                  eng::Vec2 position = eng::Vec2(0));
// A rounded, nine-sliced panel (or any sprite given by name).
eng::Image* Panel(const std::string& name, eng::Object* parent, eng::Vec2 anchor, eng::Vec2 size,
                  eng::Vec2 position, const eng::Color& color,
                  const std::string& sprite = "ui/roundRect");
// A full-parent image (backdrops, shades); not a pointer target unless asked.
eng::Image* Fill(const std::string& name, eng::Object* parent, const eng::Color& color,
                 bool blocksPointer = false);
// A sprite drawn as is (icons, medals).
eng::Image* Icon(const std::string& name, eng::Object* parent, const std::string& sprite,
                 eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position,
                 const eng::Color& color = kWhite);
eng::Text* Label(const std::string& name, eng::Object* parent, const std::string& text,
                 eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position, float fontSize = 26,
                 const eng::Color& color = kInk,
                 eng::TextAnchor alignment = eng::TextAnchor::middleCenter);
// A panel button with a centred label in a child "Text".
eng::Button* TextButton(const std::string& name, eng::Object* parent, const std::string& label,
                        eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position,
                        const eng::Color& color = kAccent, float fontSize = 26);
// A round button with an icon in a child "icon".
eng::Button* IconButton(const std::string& name, eng::Object* parent, const std::string& icon,
                        eng::Vec2 anchor, float diameter, eng::Vec2 position,
                        const eng::Color& color = kAccent);

// Shows `japanese`, `english` or `chinese` by the interface language, from
// now on (a globalLanguageText on the text).
eng::Text* Say(eng::Text* text, const std::string& japanese, const std::string& english,
               const std::string& chinese);
// Say with the text it has now as the Japanese one.
eng::Text* Translated(eng::Text* text, const std::string& english, const std::string& chinese);
// A label in three languages.
eng::Text* Label3(const std::string& name, eng::Object* parent, const std::string& japanese,
                  const std::string& english, const std::string& chinese, eng::Vec2 anchor,
                  eng::Vec2 size, eng::Vec2 position, float fontSize = 26,
                  const eng::Color& color = kInk,
                  eng::TextAnchor alignment = eng::TextAnchor::middleCenter);

}  // namespace uiKit
