// The one rule of every save dialog, through the scripted dialogs that follow
// it as the Qt ones do.
#include "core/save_dialog.h"

#include "common/scripted_dialogs.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::ScriptedDialogs;

// The extension is appended unless the file name already ends with a dot and the extension in any
// case: "herdzfed" has no dot and "herd.zfe" is only a partial match. A folder named .zmix does
// not count, and an empty extension or an empty name is left unchanged.
TEST(SaveDialogRule, TheExtensionIsAppendedUnlessTheNameEndsWithItInAnyCase)
{
    const struct {
        const char* typed;
        const char* extension;
        const char* written;
    } cases[] = {
        {"/sims/herd", "zfed", "/sims/herd.zfed"},
        {"/sims/herd.zfed", "zfed", "/sims/herd.zfed"},
        {"/sims/herd.ZFED", "zfed", "/sims/herd.ZFED"},
        {"/sims/herd.Zfed", "zfed", "/sims/herd.Zfed"},
        {"/sims/herd.v1", "zfed", "/sims/herd.v1.zfed"},
        {"/sims/herd.zfe", "zfed", "/sims/herd.zfe.zfed"},
        {"/sims/herdzfed", "zfed", "/sims/herdzfed.zfed"},
        {"/sims.zmix/herd", "zmix", "/sims.zmix/herd.zmix"},
        {"/sims/Report.RTF", "rtf", "/sims/Report.RTF"},
        {"/sims/herd", "", "/sims/herd"},
        {"", "zsim", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithSaveExtension(c.typed, c.extension), c.written) << c.typed;
}

// Each test starts with a herd.zfed already in the scratch folder and a request whose default
// extension is zfed.
class SaveDialog : public ::testing::Test {
  protected:
    SaveDialog()
    {
        request.title = "Save Feeds Collection";
        request.defaultExtension = "zfed";
        testing::WriteBytes(folder / "herd.zfed", "old");
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    std::vector<MessageRequest> questions() const { return dialogs.messages(); }

    testing::ScratchFolder folder;
    ScriptedDialogs dialogs;
    FileRequest request;
};

// An existing herd.zfed: the question is asked about the file that will be
// written, whether the user typed its extension or not.
TEST_F(SaveDialog, TheReplaceQuestionNamesTheFileWritten)
{
    for (const char* typed : {"herd", "herd.zfed"}) {
        // The dialogs are reset for each typed name, so the recorded questions and the queued
        // answers of one round do not carry into the next.
        dialogs = ScriptedDialogs();
        dialogs.answerSave(path(typed));
        dialogs.answerMessage(Answer::Yes);
        EXPECT_EQ(dialogs.saveFile(request), path("herd.zfed")) << typed;
        ASSERT_EQ(questions().size(), 1u) << typed;
        // The question names the file with its extension even when the user typed only "herd".
        EXPECT_EQ(questions()[0].text, "herd.zfed already exists.\nDo you want to replace it?");
        EXPECT_EQ(questions()[0].title, "Save Feeds Collection");
        EXPECT_EQ(questions()[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(questions()[0].defaultButton, 2);
    }
}

TEST_F(SaveDialog, NoShowsTheDialogAgainAndANewFileIsNotAskedAbout)
{
    // Answers are used in the order queued: the first save answer, the No to the replace question,
    // then the second save answer.
    dialogs.answerSave(path("herd"));
    dialogs.answerMessage(Answer::No);
    dialogs.answerSave(path("herd.v1"));
    // herd.v1.zfed does not exist yet, so no second question is asked and the count stays at 1.
    EXPECT_EQ(dialogs.saveFile(request), path("herd.v1.zfed"));
    EXPECT_EQ(questions().size(), 1u);
    EXPECT_TRUE(dialogs.allAnswersUsed());

    // No, then Cancel: nothing to write.
    dialogs.answerSave(path("herd"));
    dialogs.answerMessage(Answer::No);
    // A nullopt save answer acts as Cancel, so saveFile returns nullopt.
    dialogs.answerSave(std::nullopt);
    EXPECT_EQ(dialogs.saveFile(request), std::nullopt);
}

TEST_F(SaveDialog, WithoutTheOverwritePromptNothingIsAsked)
{
    // With the prompt switched off, the existing file's path is returned straight away without a
    // question.
    request.overwritePrompt = false;
    dialogs.answerSave(path("herd"));
    EXPECT_EQ(dialogs.saveFile(request), path("herd.zfed"));
    EXPECT_TRUE(questions().empty());
}

TEST(ScriptedDialogsInput, RecordsAMaskedRequest)
{
    ScriptedDialogs dialogs;
    dialogs.answerInput("secret");
    // The fourth field of the request asks for masked input, and the recorded request must keep
    // that flag.
    EXPECT_EQ(dialogs.input({"Enter Database Password", "Password Entry", "", true}), "secret");
    ASSERT_EQ(dialogs.inputs().size(), 1u);
    EXPECT_TRUE(dialogs.inputs()[0].masked);
}

} // namespace
} // namespace zorv
