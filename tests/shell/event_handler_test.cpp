// An error nobody expected reaches the error routine named after the
// handler it escaped from, or after the procedure that trapped it first.
#include "shell/event_handler.h"
#include "shell/parameters_screen.h"
#include "shell/shell_fixture.h"

namespace zorv::testing {
namespace {

using EventHandlerTest = ShellTest;

TEST_F(EventHandlerTest, AnUntaggedErrorIsNamedAfterTheHandler)
{
    start();
    // A group name that matches no group makes the copy fail with an error that no procedure has
    // tagged, so the message must name the handler's form and procedure.
    sim.CurrentGroupName = "No such group";
    try {
        RunHandler(trap, "frmSimparameters", "cmdCopyAnimalGroup_Click",
                   [&] { window->parameters().CopySelectedGroup(); });
        // Reaching this line means the error routine returned, when it should have ended the
        // program by throwing ProgramEnded.
        FAIL() << "the error routine did not end the program";
    } catch (const ProgramEnded& ended) {
        EXPECT_NE(ended.text.find("frmSimparameters.cmdCopyAnimalGroup_Click"), std::string::npos) << ended.text;
        EXPECT_NE(ended.text.find("Invalid procedure call"), std::string::npos) << ended.text;
    }
}

TEST_F(EventHandlerTest, AProcedureThatTrapsNamesItself)
{
    start();
    try {
        RunHandler(trap, "frmZORV", "Toolbar_ButtonClick", [&] {
            // The error is tagged first by the trapping procedure inside the handler, so the
            // message names General.MoveTo, not the handler.
            Trapped("General", "MoveTo", [] { throw ProgramError(ErrorNumber::Overflow); });
        });
        FAIL() << "the error routine did not end the program";
    } catch (const ProgramEnded& ended) {
        EXPECT_NE(ended.text.find("General.MoveTo"), std::string::npos) << ended.text;
    }
}

TEST(IgnoringErrors, AFailingStepIsPassedOver)
{
    bool after = false;
    // IgnoringErrors swallows the ProgramError. If it let the error through, the test would stop
    // before after is set.
    IgnoringErrors([] { throw ProgramError(ErrorNumber::FileNotFound); });
    after = true;
    EXPECT_TRUE(after);
}

} // namespace
} // namespace zorv::testing
