/*
 * Builds UI elements by creating an object under a parent, placing its rectangle and adding the
 * component that draws it. Most builders go through Node for placement; the two buttons are
 * assembled from the simpler builders, so a change to Panel, Icon or Label shows up in them too.
 * Builders return the component they added, from which callers reach the object with object().
 * Text in three languages is layered on afterwards: Label3 makes a Label, and Translated and Say
 * attach the component that holds the translations.
 */
#include "uiKit.h"

#include "core/globalLanguageText.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"

namespace uiKit {

using eng::Object;
using eng::Vec2;

Object* Node(const std::string& name, Object* parent, Vec2 anchor, Vec2 size, Vec2 position) {
  Object* o = Object::Create(name, parent);
  eng::RectTransform::Of(o)->Place(anchor, size, position);
  return o;
}

eng::Image* Panel(const std::string& name, Object* parent, Vec2 anchor, Vec2 size, Vec2 position,
                  const eng::Color& color, const std::string& sprite) {
  auto* img = Node(name, parent, anchor, size, position)->AddComponent<eng::Image>();
  img->sprite = eng::Sprites::Get(sprite);
  // Sliced drawing keeps the sprite's borders at their own size, so rounded corners are not
  // distorted when the panel is wide or tall.
  img->type = eng::Image::Type::sliced;
  img->color = color;
  return img;
}

// Stretches over the parent instead of going through Node, so it takes no anchor, size or
// position. No sprite is set; the colour alone defines the look.
eng::Image* Fill(const std::string& name, Object* parent, const eng::Color& color,
                 bool blocksPointer) {
  Object* o = Object::Create(name, parent);
  eng::RectTransform::Of(o)->Stretch();
  auto* img = o->AddComponent<eng::Image>();
  img->color = color;
  img->raycastTarget = blocksPointer;
  return img;
}

eng::Image* Icon(const std::string& name, Object* parent, const std::string& sprite, Vec2 anchor,
                 Vec2 size, Vec2 position, const eng::Color& color) {
  auto* img = Node(name, parent, anchor, size, position)->AddComponent<eng::Image>();
  img->sprite = eng::Sprites::Get(sprite);
  img->color = color;
  // An icon is not a pointer target, so when it lies on a button it does not take the pointer from
  // the image beneath.
  img->raycastTarget = false;
  return img;
}

eng::Text* Label(const std::string& name, Object* parent, const std::string& text, Vec2 anchor,
                 Vec2 size, Vec2 position, float fontSize, const eng::Color& color,
                 eng::TextAnchor alignment) {
  auto* t = Node(name, parent, anchor, size, position)->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = alignment;
  return t;
}

eng::Button* TextButton(const std::string& name, Object* parent, const std::string& label,
                        Vec2 anchor, Vec2 size, Vec2 position, const eng::Color& color,
                        float fontSize) {
  Object* o = Panel(name, parent, anchor, size, position, color)->object();
  // The label is 16 narrower and 4 lower than the button and centred in it, leaving margins of 8
  // at the sides and 2 above and below: a 200 x 60 button gets a 184 x 56 label.
  eng::Text* t = Label("Text", o, label, {0.5f, 0.5f}, size - Vec2(16, 4), {0, 0}, fontSize);
  t->wrap = false;
  return o->AddComponent<eng::Button>();
}

eng::Button* IconButton(const std::string& name, Object* parent, const std::string& icon,
                        Vec2 anchor, float diameter, Vec2 position, const eng::Color& color) {
  Object* o = Node(name, parent, anchor, Vec2(diameter), position);
  auto* disc = o->AddComponent<eng::Image>();
  disc->sprite = eng::Sprites::Get("ui/circle");
  disc->color = color;
  // The icon takes 55% of the disc, so a diameter of 100 gives an icon 55 wide and high.
  Icon("icon", o, icon, {0.5f, 0.5f}, Vec2(diameter * 0.55f), {0, 0}, kWhite);
  return o->AddComponent<eng::Button>();
}

eng::Text* Say(eng::Text* text, const std::string& japanese, const std::string& english,
               const std::string& chinese) {
  // Translated passes the text's own string in as `japanese`, so nothing else may be written to
  // text->text before the Japanese copy is stored below.
  text->text = japanese;
  auto* lang = text->object()->AddComponent<globalLanguageText>();
  lang->text_japanese = japanese;
  lang->text_english = english;
  lang->text_chinese = chinese;
  return text;
}

eng::Text* Translated(eng::Text* text, const std::string& english, const std::string& chinese) {
  return Say(text, text->text, english, chinese);
}

eng::Text* Label3(const std::string& name, Object* parent, const std::string& japanese,
                  const std::string& english, const std::string& chinese, Vec2 anchor, Vec2 size,
                  Vec2 position, float fontSize, const eng::Color& color,
                  eng::TextAnchor alignment) {
  return Translated(
      Label(name, parent, japanese, anchor, size, position, fontSize, color, alignment), english,
      chinese);
}

}  // namespace uiKit
