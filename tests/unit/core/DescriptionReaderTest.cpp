// Reading a window description into components and writing it back, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "core/BinaryDescription.h"
#include "core/DescriptionReader.h"
#include "core/DescriptionWriter.h"
#include "core/Errors.h"
#include "core/TextDescription.h"
#include "tests/unit/core/SampleClasses.h"

namespace {

using namespace std::string_literals;

// As the writer writes it: published properties in declaration order, defaults left out.
const std::string SampleText = R"(object Main: TSampleForm
  Caption = 'Sample'
  object Button: TSampleControl
    Left = 88
    Caption = '7'
    Visible = False
    Outline = shStar
    Font.Height = 16
    Font.Style = [fsBold, fsUnderline]
    Items = <
      item
        Tag = 1
        Label = 'first'
        Payload = {
          78DA0102
        }
      end
      item
        Tag = 0
        Label = 'Item2'
      end>
    OnClick = ButtonClick
  end
  object Panel: TSampleControl
    OnMove = PanelMove
    object Inner: TSampleControl
      Caption = 'nested'
      OnClick = ButtonClick
    end
  end
end
)";

std::string Compiled(const std::string& text) {
  return EncodeDescription(ParseTextDescription(text, "."));
}

TEST(DescriptionReader, SetsEveryKindOfPropertyAndBindsByName) {
  TSampleForm form;
  ReadDescription(Compiled(SampleText), form, SampleClasses());
  EXPECT_EQ(form.Name(), "Main");
  EXPECT_EQ(form.Caption(), "Sample");
  ASSERT_NE(form.Button, nullptr);
  ASSERT_NE(form.Panel, nullptr);
  const TSampleControl& button = *form.Button;
  EXPECT_EQ(button.Left(), 88);
  EXPECT_EQ(button.Caption(), "7");
  EXPECT_FALSE(button.Visible());
  EXPECT_EQ(button.Outline(), Shape::Star);
  EXPECT_EQ(button.Font()->Height(), 16);
  EXPECT_EQ(button.Font()->Style(), StyleBold | StyleUnderline);
  ASSERT_EQ(button.Items()->Count(), 2);
  const auto& first = static_cast<const TSampleItem&>(button.Items()->Item(0));
  EXPECT_EQ(first.Tag(), 1);
  EXPECT_EQ(first.Label(), "first");
  EXPECT_EQ(first.payload, "\x78\xDA\x01\x02"s);

  button.OnClick(form.Button);
  form.Panel->OnMove(form.Panel, 5);
  EXPECT_EQ(form.clicks, (std::vector<std::string>{"Button", "Panel moved 5"}));

  ASSERT_EQ(form.Components().size(), 3u);
  const TComponent* inner = form.Components()[2];
  EXPECT_EQ(inner->Name(), "Inner");
  EXPECT_EQ(inner->Owner(), &form);
  EXPECT_EQ(inner->Parent(), form.Panel);
  EXPECT_EQ(form.Children(), (std::vector<TComponent*>{form.Button, form.Panel}));
}

TEST(DescriptionReader, KeepsEveryComponentLoadingUntilAllAreReadThenTellsThemInOrder) {
  TSampleForm form;
  ReadDescription(Compiled(SampleText), form, SampleClasses());
  EXPECT_EQ(form.loadedLog,
            (std::vector<std::string>{"Main: Button Panel Inner", "Button: Panel Inner",
                                      "Panel: Inner", "Inner:"}));
  for (const TComponent* component : form.Components()) EXPECT_FALSE(component->IsLoading());
}

TEST(DescriptionReader, WritingWhatWasReadGivesTheSameBytes) {
  const std::string bytes = Compiled(SampleText);
  TSampleForm form;
  ReadDescription(bytes, form, SampleClasses());
  EXPECT_EQ(WriteDescription(form), bytes);
  EXPECT_EQ(TextOfDescription(ParseDescription(WriteDescription(form))), SampleText);
}

TEST(DescriptionReader, MatchesPropertyAndHandlerNamesIgnoringCase) {
  TSampleForm form;
  ReadDescription(Compiled("object TSampleForm\n object Button: TSampleControl\n  left = 5\n"
                           "  font.height = 3\n  onclick = buttonclick\n end\nend\n"),
                  form, SampleClasses());
  EXPECT_EQ(form.Button->Left(), 5);
  EXPECT_EQ(form.Button->Font()->Height(), 3);
  EXPECT_EQ(form.Button->OnClick.HandlerName(), "ButtonClick");
}

struct BadCase {
  std::string controlText;  // what the control Button holds, after a valid control Panel
  std::string message;
};

class BadDescription : public testing::TestWithParam<BadCase> {};

TEST_P(BadDescription, FailsSayingWhatIsWrongAndLeavesNothingBehind) {
  const std::string text = "object Main: TSampleForm\n  object Panel: TSampleControl\n  end\n" +
                           GetParam().controlText + "end\n";
  TSampleForm form;
  try {
    ReadDescription(Compiled(text), form, SampleClasses());
    FAIL() << "read a bad description";
  } catch (const std::exception& error) {
    EXPECT_EQ(error.what(), GetParam().message);
  }
  EXPECT_TRUE(form.Components().empty());
  EXPECT_TRUE(form.Children().empty());
  EXPECT_EQ(form.Panel, nullptr);
  EXPECT_EQ(form.Button, nullptr);
  EXPECT_FALSE(form.IsLoading());
  EXPECT_TRUE(form.loadedLog.empty());
}

std::string Control(const std::string& properties) {
  return "  object Button: TSampleControl\n" + properties + "  end\n";
}

const BadCase BadCases[] = {
    {"  object Button: TNothing\n  end\n", "Class TNothing not found"},
    {"  object Button: TSampleForm\n  end\n", "Class TSampleForm not found"},
    {"  object Panel: TSampleControl\n  end\n", "A component named Panel already exists"},
    {Control("Nothing = 1\n"), "Property Nothing of Button does not exist"},
    {Control("Caption.Length = 1\n"), "Property Caption.Length of Button does not exist"},
    {Control("Font.Nothing = 1\n"), "Property Font.Nothing of Button does not exist"},
    {Control("Left = '88'\n"), "Invalid property value"},
    {Control("Caption = 7\n"), "Invalid property value"},
    {Control("Visible = Maybe\n"), "Invalid property value"},
    {Control("Outline = shHexagon\n"), "Invalid property value"},
    {Control("Font.Style = [fsBold, fsBlink]\n"), "Invalid property value"},
    {Control("Font = 1\n"), "Invalid property value"},
    {Control("Items = 1\n"), "Invalid property value"},
    {Control("Items = <\n item\n Payload = 'text'\n end>\n"), "Invalid property value"},
    {Control("Items = <\n item\n Nothing = 1\n end>\n"),
     "Property Nothing of Button does not exist"},
    {Control("Items = <\nitem\nend\nitem\nend\nitem\nend\nitem\nend\nitem\nend\nitem\nend>\n"),
     "no more than five items"},
    {Control("OnClick = 'ButtonClick'\n"), "Invalid property value"},
    {Control("OnClick = Nothing\n"),
     "Handler Nothing of Button.OnClick is not a method of TSampleForm"},
    {Control("OnClick = PanelMove\n"), "Handler PanelMove does not fit Button.OnClick"},
};
INSTANTIATE_TEST_SUITE_P(DescriptionReader, BadDescription, testing::ValuesIn(BadCases));

TEST(DescriptionReader, RefusesADescriptionOfAnotherClass) {
  TSampleForm form;
  try {
    ReadDescription(Compiled("object TOther\nend\n"), form, SampleClasses());
    FAIL() << "read a description of another class";
  } catch (const EReadError& error) {
    EXPECT_STREQ(error.what(), "A description of TOther cannot be read into TSampleForm");
  }
}

}  // namespace
