/*
 * Follows a form's layout from its text to live components. ParseLayout turns the text into a tree
 * of objects, properties and child objects that keep their line numbers; the form's constructor
 * then creates the components from a layout and ties them to the form's fields and handlers. The
 * ParseLayout tests need no window, while the FormLayout tests build a TSampleForm from its own
 * layout or from a given one. Failures at either stage arrive as EFormLayoutError, whose message
 * names the layout and, where one applies, the line.
 */
#include "forms/layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "sample_form.h"

using ::testing::HasSubstr;

TEST(ParseLayout, ReadsObjectsPropertiesAndEveryKindOfValue) {
    auto root = ParseLayout(
        "object F: TF // the form\n"
        "  Caption = 'It''s'\n"
        "  Color = $00EBEBEB\n"
        "  Left = -5\n"
        "  Style = bsSingle\n"
        "  Icons = [a, b]\n"
        "  Widths = (30, 200,\n"
        "            'x')\n"
        "  Font.Name = 'Arial'\n"
        "  object A: TImage\n"
        "  end\n"
        "  object B: TLabel\n"
        "    object C: TImage end\n"
        "  end\n"
        "end\n",
        "test");
    EXPECT_EQ(root->name, "F");
    EXPECT_EQ(root->className, "TF");
    // Widths counts once although its list runs over two lines, and the dotted Font.Name is one
    // property, not a nested object.
    ASSERT_EQ(root->properties.size(), 7u);
    // A doubled quote inside a text stands for one quote, so 'It''s' is read as It's.
    EXPECT_EQ(root->properties[0].value.AsText("p"), "It's");
    EXPECT_EQ(root->properties[1].value.AsInt("p"), 0x00EBEBEB);
    EXPECT_EQ(root->properties[2].value.AsInt("p"), -5);
    EXPECT_EQ(root->properties[3].value.AsName("p"), "bsSingle");
    EXPECT_EQ(root->properties[4].value.AsSet("p"), (std::vector<std::string>{"a", "b"}));
    const auto& widths = root->properties[5].value.AsList("p");
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[1].AsInt("p"), 200);
    EXPECT_EQ(widths[2].AsText("p"), "x");
    EXPECT_EQ(root->properties[6].name, "Font.Name");
    EXPECT_EQ(root->properties[6].value.Line(), 9);
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(root->children[1]->children[0]->name, "C");
    EXPECT_EQ(root->children[1]->line, 12);
    // A value keeps its kind: asking a text for a number throws instead of converting it.
    EXPECT_THROW(root->properties[0].value.AsInt("Caption"), EFormLayoutError);
}

TEST(ParseLayout, NamesTheLineOfEachSyntaxError) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"object F: TF\n  Caption = 'open\nend\n", "line 2: a text is not closed"},
        {"object F: TF\n  Left = 12x\nend\n", "line 2: '12x' is not a number"},
        {"object F: TF\n  Left 12\nend\n", "line 2: expected '='"},
        {"object F: TF\n  object A: TImage\n", "line 2: object A has no 'end'"},
        {"object F TF\nend\n", "line 1: expected ':'"},
        {"object F: TF\nend\nend\n", "line 3: text after the form's end"},
        {"object F: TF\n  Icons = [a b]\nend\n", "line 2: expected ','"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseLayout(c.text, "TESTLAYOUT");
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const EFormLayoutError& e) {
            EXPECT_THAT(e.Message(), HasSubstr(std::string("TESTLAYOUT, ") + c.message));
        }
    }
}

TEST(FormLayout, BuildsTheComponentsInOrderWithTheirValuesAndBindings) {
    // With no layout given, the form loads its own, and the values below come from that one.
    TSampleForm form(nullptr);
    EXPECT_EQ(form.Name(), "SampleForm");
    EXPECT_STREQ(form.ClassName(), "TSampleForm");
    EXPECT_EQ(form.Caption(), "Sample's form");
    EXPECT_EQ(form.ClientWidth(), 320);
    EXPECT_EQ(form.ClientHeight(), 200);
    EXPECT_EQ(form.BorderStyle(), bsSingle);
    EXPECT_EQ(form.BorderIcons(), unsigned(biSystemMenu | biMinimize));
    EXPECT_EQ(form.Color(), 0x00EBEBEB);
    ASSERT_EQ(form.ComponentCount(), 3);
    // The field and the component list must point at the same object, which shows that the
    // layout's component was bound to the form's field of that name.
    EXPECT_EQ(form.Components(0), form.imgBack);
    EXPECT_EQ(form.Components(2), form.lblText);
    EXPECT_EQ(form.ControlCount(), 3);
    EXPECT_EQ(form.imgBack->Parent(), &form);
    // AutoSize took the embedded picture's size; the other keeps its own.
    EXPECT_EQ(form.imgBack->Width(), 4);
    EXPECT_EQ(form.imgBack->Height(), 3);
    EXPECT_EQ(form.imgBack->Picture().Bitmap().Source(), "SAMPLE_RED");
    EXPECT_EQ(form.imgFront->Width(), 40);
    // A control starts with the font of the control it lies in.
    EXPECT_EQ(form.lblText->Font().Name(), "Arial");
    EXPECT_EQ(form.lblText->Font().Height(), -12);
    EXPECT_EQ(form.lblText->Font().Color(), clWhite);
    EXPECT_EQ(form.lblText->Font().Style(), unsigned(fsBold));
    EXPECT_EQ(form.lblText->Color(), 0x00EBEBEB);
    EXPECT_TRUE(form.lblText->Transparent());
    EXPECT_GE(form.lblText->Height(), 20);
    // Stops the test here if no handler was attached, because the click that follows is meant to
    // reach it and be logged.
    ASSERT_TRUE(form.imgFront->OnClick);
    form.imgFront->Click();
    EXPECT_EQ(form.log, (std::vector<std::string>{"click imgFront"}));
    // Loading creates the window but does not show it.
    EXPECT_TRUE(form.HandleAllocated());
    EXPECT_FALSE(form.Visible());
    // A windowless control's hint is a tooltip over its rectangle.
    EXPECT_EQ(form.Hints().ToolText(form.lblText), "A label");
}

TEST(FormLayout, AnUnboundHandlerIsAnErrorThatNamesTheForm) {
    // This layout also leaves out imgFront and lblText, which the form has as fields. The error
    // expected is still the handler's, so that one is raised before missing components are
    // reported.
    const std::string layout =
        "object SampleForm: TSampleForm\n"
        "  object imgBack: TImage\n"
        "    OnClick = imgBackClick\n"
        "  end\n"
        "end\n";
    try {
        TSampleForm form(nullptr, layout);
        ADD_FAILURE() << "the layout loaded";
    } catch (const EFormLayoutError& e) {
        EXPECT_EQ(e.Message(),
                  "TSampleForm, line 3: imgBack.OnClick: the handler imgBackClick is not bound by the form");
    }
}

TEST(FormLayout, RefusesWhatTheFormOrTheLibraryDoesNotKnow) {
    const std::string fields =
        "  object imgBack: TImage end\n"
        "  object imgFront: TImage end\n"
        "  object lblText: TLabel end\n";
    struct Case {
        std::string body;
        const char* message;
    } cases[] = {
        {fields + "  object x: TImage\n    OnClick = FormClose\n  end\n",
         "line 6: x.OnClick: the handler FormClose takes other parameters than OnClick passes"},
        {fields + "  object x: TImage\n    Colour = 5\n  end\n", "line 6: x.Colour: TImage has no property Colour"},
        {fields + "  object x: TImage\n    Caption = 'a'\n  end\n", "line 6: x.Caption: TImage has no property Caption"},
        {fields + "  object x: TFancy end\n", "line 5: x: no component class TFancy"},
        {fields + "  object imgBack: TImage end\n", "line 5: imgBack: the name is used twice"},
        {fields + "  object x: TImage\n    Width = 'wide'\n  end\n", "line 6: x.Width: Width wants a number"},
        {fields + "  object x: TImage\n    Picture = NO_SUCH_BITMAP\n  end\n",
         "line 6: x.Picture: Resource NO_SUCH_BITMAP not found"},
        {"  object imgBack: TImage end\n  object imgFront: TImage end\n",
         "the form's field lblText has no component in the layout"},
        {"  object imgBack: TImage end\n  object imgFront: TImage end\n  object lblText: TImage end\n",
         "line 4: lblText: the form's field lblText is not of class TImage"},
        {fields + "  object x: TImage\n    object y: TImage end\n  end\n", "line 6: y: TImage x cannot hold TImage y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        try {
            TSampleForm form(nullptr, "object SampleForm: TSampleForm\n" + c.body + "end\n");
            ADD_FAILURE() << "the layout loaded";
        } catch (const EFormLayoutError& e) {
            // The class name is checked apart from the rest because not every message has a line
            // number: a field without a component belongs to no line of the layout.
            EXPECT_THAT(e.Message(), HasSubstr("TSampleForm"));
            EXPECT_THAT(e.Message(), HasSubstr(c.message));
        }
    }
}

namespace {
class TMissing : public TForm {
public:
    // The constructor throws while it loads, so no TMissing ever comes to exist. The binding is
    // empty because the lookup of the resource fails before any field or handler could matter.
    TMissing() : TForm(nullptr) { LoadLayout("NO_SUCH_LAYOUT", TFormBinding<TMissing>{}); }
};
}  // namespace

TEST(FormLayout, AMissingLayoutResourceIsAnError) { EXPECT_THROW(TMissing(), EFormLayoutError); }
