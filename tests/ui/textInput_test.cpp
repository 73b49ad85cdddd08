// Text fields and the chooser, headless: focus by click, typing, the focus
// taking keys away from bound buttons, and stepping through options.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/inputField.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/rectTransform.h"

namespace {

using namespace eng;

// Fixture for text field and chooser tests. A tap gives a field the focus, and later key events go
// to that field before bound buttons get what it does not use.
class TextInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Input::Clear();
    EventSystem::Reset();
    Screen::SetSize(540, 960);
    canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override { Engine::Reset(); }

  template <class T>
  T* Element(const std::string& name, Vec2 at) {
    Object* o = Object::Create(name, canvas);
    RectTransform::Of(o)->Place({0, 0}, {100, 50});
    o->SetPosition({at.x, at.y, 0});
    o->AddComponent<Image>();
    return o->AddComponent<T>();
  }
  static void Tap(Vec2 p) {
    Input::Inject(InputEvent::PointerDown(p));
    Input::Inject(InputEvent::PointerUp(p));
    EventSystem::Dispatch();
  }
  // Queues a down and an up for each key and dispatches once, so the keys arrive in list order and
  // the focus must already be set by an earlier Tap.
  static void Keys(std::initializer_list<eng::Key> keys) {
    for (eng::Key k : keys) {
      Input::Inject(InputEvent::KeyDown(k));
      Input::Inject(InputEvent::KeyUp(k));
    }
    EventSystem::Dispatch();
  }

  Object* canvas = nullptr;
};

TEST_F(TextInputTest, TheFocusedFieldTakesTextKeysAndOnlyThose) {
  auto* name = Element<InputField>("name", {100, 100});
  auto* score = Element<InputField>("score", {100, 300});
  score->contentType = InputField::ContentType::integerNumber;
  score->characterLimit = 2;
  int clicks = 0;
  auto* ok = Element<Button>("ok", {300, 100});
  // Space is text and Enter is not, which makes the two bound keys behave differently once a field
  // has the focus.
  ok->object()->AddComponent<KeyBinding>(std::vector<eng::Key>{eng::Key::space, eng::Key::enter});
  ok->onClick.AddListener([&] { ++clicks; });
  std::vector<std::string> changes;
  name->onValueChanged.push_back([&](const std::string& t) { changes.push_back(t); });

  // With no field focused, A has no taker and Space presses the button, which gives the single
  // click.
  Keys({eng::Key::a, eng::Key::space});
  EXPECT_EQ(name->text(), "") << "nothing focused: keys go to their buttons";
  EXPECT_EQ(clicks, 1);

  Tap({100, 100});
  EXPECT_EQ(InputField::Focused(), name);
  // Of the two bound keys here the field consumes Space, so the click count rises by one, from
  // Enter.
  Keys({eng::Key::k, eng::Key::o, eng::Key::space, eng::Key::num2, eng::Key::backspace,
        eng::Key::enter});
  EXPECT_EQ(name->text(), "ko ");
  // One call for each edit with the whole new text, deletion included. Enter changes nothing and
  // so adds no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"k", "ko", "ko ", "ko 2", "ko "}));
  EXPECT_EQ(clicks, 2) << "enter is not text: it still presses the button";

  Tap({100, 300});
  // 1 and 5 are taken, X is refused as not a digit, and 7 would be a third character.
  Keys({eng::Key::num1, eng::Key::x, eng::Key::num5, eng::Key::num7});
  EXPECT_EQ(score->text(), "15") << "digits only, two at most";
  EXPECT_EQ(name->text(), "ko ");

  // A tap that hits no element clears the focus, so the digit typed next must not reach the field
  // that had it.
  Tap({450, 800});  // on nothing
  EXPECT_EQ(InputField::Focused(), nullptr);
  Keys({eng::Key::num3});
  EXPECT_EQ(score->text(), "15");
}

// A tap steps forward by one and wraps at the end. Listeners hear the index only when it changes.
TEST_F(TextInputTest, ChooserStepsAroundItsOptions) {
  auto* d = Element<Dropdown>("chooser", {100, 100});
  std::vector<int> heard;
  d->onValueChanged.push_back([&](int v) { heard.push_back(v); });
  Tap({100, 100});
  EXPECT_EQ(d->value(), 0) << "no options: nothing to step to";
  d->SetOptions({"a", "b", "c"});
  Tap({100, 100});
  Tap({100, 100});
  Tap({100, 100});
  d->Step(-1);
  d->SetValue(9);
  // Three taps give 1, 2 and, wrapped, 0. Step(-1) wraps back from 0 to 2. SetValue(9) is beyond
  // the last option and reports nothing.
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 0, 2}));
  // The value is 2 at this point, which a list of one option no longer has.
  d->SetOptions({"x"});
  EXPECT_EQ(d->value(), 0) << "an out-of-range value falls back to the first option";
}

}  // namespace
