// The user guide's two worked examples, walked through the program as its
// text tells a new user to walk them, on the shipped sample herds: every
// outcome the text states (each "Ration Found", "No Feasible Solution",
// message and figure it quotes) is what the program shows at that step. Each
// example is one table of (guide step, what the user does, what the guide
// says comes of it); a change that makes a step come out otherwise fails here
// and names the step, and the guide (docs/user-guide.md) is to be changed
// with it.
#include "guide_walk.h"

#include <QFileInfo>
#include <QPlainTextEdit>

#include <functional>

namespace zorv::testing {
namespace {

// One row of a worked example's table. Rows are built all at once but their actions run only when
// walk reaches them, so each step sees the state every earlier step left.
struct GuideStep {
    const char* step;   // the guide's step ("4"), or the section it quotes
    const char* action; // what the user does or looks at, in the guide's words
    // Returns the text the step compares. The lambdas capture the test's locals and the fixture by
    // reference, which holds because walk runs them inside the same test body.
    std::function<std::string()> act;
    std::string expected; // what the guide says comes of it
};

class WorkedExample : public GuideWalk {
  protected:
    // Gives the print dialog one printer and an output folder under the test's folder. The folder
    // is made here because printReport looks for print-1.pdf there.
    WorkedExample()
    {
        printDialogs.printers = {QStringLiteral("Office Printer")};
        printDialogs.outputFolder = folder.filePath(QStringLiteral("prints"));
        QDir().mkpath(printDialogs.outputFolder);
    }

    void walk(const std::vector<GuideStep>& steps)
    {
        // Steps run strictly in table order, and no step resets what the one before changed.
        // Moving a row moves the state every later row starts from.
        for (const GuideStep& s : steps) {
            const std::string shown = s.act();
            // EXPECT_EQ rather than ASSERT_EQ, so a failing step is reported and the walk goes on.
            // A failure reads like "guide step 4: Run Optimization", and later steps then run on
            // whatever state the failed one left.
            EXPECT_EQ(shown, s.expected) << "guide step " << s.step << ": " << s.action;
        }
    }

    // The groups of the Parameters screen's list, each with its Number In
    // Group and Days To Feed: "Steers 400 150".
    std::string groupsWithCounts()
    {
        // Each group is chosen in turn because the two boxes show only the chosen group's values.
        // Each group gives one item such as "Lactating Cows 120 365", and Joined puts "; " between
        // them, as the expected texts show.
        std::vector<std::string> shown;
        for (const std::string& g : parametersGroups()) {
            chooseInParameters(g);
            shown.push_back(g + " " + parametersBox("txtNumberInGroup") + " " +
                            parametersBox("txtDaysToFeed"));
        }
        return Joined(shown);
    }
    std::string comments() const
    {
        // A missing comments box becomes a marker text, so the step fails as a mismatch instead of
        // dereferencing null.
        auto* box = window->parameters().findChild<QPlainTextEdit*>(QStringLiteral("txtComments"));
        return box != nullptr ? box->toPlainText().toStdString() : "(no comments box)";
    }
    // The dairy step asks for 69 characters, the length of "Sample dairy herd: 120 lactating
    // Holstein cows giving 37.7 kg of milk". A shorter comment comes back whole, since substr from
    // 0 never throws.
    std::string firstWordsOfComments(std::size_t length) const { return comments().substr(0, length); }

    // Goes from Feeds to the mix screen and back. One step thus checks both the current mix's
    // feeds and that Return lands on Feeds again.
    std::string mixShown()
    {
        moveTo("Feeds");
        QTest::mouseClick(feedsScreen().findChild<QPushButton*>(QStringLiteral("cmdGoToMixes")),
                          Qt::LeftButton);
        settle();
        // Cast to reach the mix name box and feeds list of the screen the window hands back.
        auto& mixes = static_cast<MixFeedsScreen&>(window->MixFeedsScreen());
        std::vector<std::string> feeds;
        for (int i = 0; i < mixes.mixFeedsList().count(); ++i)
            feeds.push_back(mixes.mixFeedsList().item(i)->text().toStdString());
        // Read while the mix screen still shows, before Return is pressed below.
        const std::string shown = mixes.mixNames().currentText().toStdString() + ": " + Joined(feeds, ", ");
        QTest::mouseClick(mixes.findChild<QPushButton*>(QStringLiteral("cmdReturn")), Qt::LeftButton);
        settle();
        // The suffix comes from the simulation's own flag, not from which widget is visible.
        return shown + (sim.OnFeedsScreen ? " (back on Feeds)" : " (not back on Feeds)");
    }

    std::string descriptionBox(const char* name) const
    {
        // Looks up a line edit on the Groups screen by object name. A missing box gives "(no box)"
        // rather than a crash.
        auto* box = groupsScreen().findChild<QLineEdit*>(QString::fromLatin1(name));
        return box != nullptr ? box->text().toStdString() : "(no box)";
    }

    // Least Cost Optimizer pressed on the Ration tab: the screen and group shown.
    std::string pressLeastCostOptimizer()
    {
        // Gives the screen then shown and the simulation's current group, e.g. "Optimizer,
        // Lactating Cows".
        QTest::mouseClick(&rationTab().optimizerButton(), Qt::LeftButton);
        settle();
        return std::string(ScreenName(shownKind())) + ", " + sim.CurrentGroupName;
    }
    std::string pressEditRation()
    {
        // Edit Ration is expected to land on the Groups screen at tab 3, the index the test also
        // uses for the Ration tab (showGroupTab(lactating, 3)).
        clickOptimizer("cmdEditRation");
        return std::string(ScreenName(shownKind())) + " tab " + std::to_string(groupsScreen().currentTab()) +
               ", " + sim.CurrentGroupName;
    }
    std::string runOptions() const
    {
        std::vector<std::string> chosen;
        // Only the three options the guide mentions are looked at, and only the chosen ones are
        // listed, in this fixed order.
        for (const char* option : {"optCurrentDMI", "optCurrentDiet", "optIterative"})
            if (optionChosen(option))
                chosen.push_back(option);
        // The sensitivity text is appended with no space of its own, so the expected "sensitivity
        // 5%" takes its space from what sensitivity() returns.
        return Joined(chosen, ", ") + ", sensitivity" + sensitivity();
    }
    std::string currents(const std::vector<std::string>& rows) const
    {
        std::vector<std::string> shown;
        for (const std::string& r : rows)
            shown.push_back(r + " " + constraintCell(r, 5));
        return Joined(shown);
    }
    std::string everyFactor() const
    {
        std::vector<std::string> shown;
        // Row 0 is skipped and column 1 gives the row's name. Only rows whose column-0 box is
        // checked are listed, so a cleared Use? row drops out.
        for (int r = 1; r < constraints().rows(); ++r) {
            const std::string variable = constraints().text(r, 1).toStdString();
            if (constraints().isChecked(r, 0))
                shown.push_back(variable + " " + factors(variable));
        }
        return Joined(shown);
    }
    // Factors typed in turn (column, text): the messages they bring, then the
    // factors the row shows.
    std::string typeFactors(const std::string& variable,
                            const std::vector<std::pair<int, std::string>>& typed)
    {
        // Each typed factor may bring a message, and the messages are joined with nothing between
        // them. With no message at all, e.g. {{3, "100"}, {4, "110"}}, only the row's factors
        // "100–110%" remain.
        std::string shown;
        for (const auto& [column, text] : typed)
            shown += typeFactor(variable, column, text);
        // Column 3 is the lower factor and column 4 the upper one, as the steps use them.
        return shown + factors(variable);
    }
    std::string pressEsc()
    {
        Press(Qt::Key_Escape);
        settle();
        // Tells whether the constraint grid's cell editor is still open after the key, which is
        // what step 6 tells the user to look for.
        return constraints().isEditing() ? "still editing" : "cell closed";
    }

    // The Reports screen: the groups and sections ticked, View Report pressed;
    // the sections of the preview in order. With `pictures`, the guide's
    // pictures of the Reports screen are taken on the way, as the step shows
    // it: the lists ticked, the preview's first page and its page of the
    // herd's analysis.
    std::string viewReport(const std::vector<std::string>& groups, const std::vector<std::string>& sections,
                           const std::vector<std::string>& herd, bool pictures = false)
    {
        // Ticks exactly the given groups, report sections and herd sections, and presses View
        // Report. It returns the preview's section titles in the order printed.
        moveTo("Reports");
        ReportsScreen& reports = reportsScreen();
        TickOnly(*reports.groupList(), groups);
        TickOnly(*reports.componentList(), sections);
        TickOnly(*reports.herdList(), herd);
        settle();
        if (pictures)
            save("reports_selection.png");
        QTest::mouseClick(reports.button("cmdPrintPreview"), Qt::LeftButton);
        settle();
        const LaidOutDocument* shown = reports.output().shownDocument();
        // No document shown after View Report gives "(no preview)" instead of dereferencing null.
        if (shown == nullptr)
            return "(no preview)";
        if (pictures)
            takePreviewPictures(*shown);
        // Section titles are found among the dumped lines using the loaded group names, giving
        // items like "One Page Summary: Steers".
        return Joined(SectionTitles(Dump(*shown), groupNames()));
    }
    void takePreviewPictures(const LaidOutDocument& doc)
    {
        // First taken while the preview shows its opening page.
        save("reports_preview.png");
        for (std::size_t p = 0; p < doc.pages.size(); ++p) {
            const auto* line = std::get_if<PlacedLine>(&doc.pages[p].items.front());
            // The herd's analysis is found as the first page that opens with the line "Whole Herd
            // Analysis". Only the first such page is pictured.
            if (line != nullptr && line->text == "Whole Herd Analysis") {
                // Pages are counted from 1 here but from 0 in doc.pages, so index 3 becomes
                // showPage(4).
                reportsScreen().output().preview()->showPage(static_cast<int>(p) + 1);
                settle();
                save("reports_preview_herd.png");
                return;
            }
        }
        // Non-fatal, so the walk still checks the section titles when the page is not found.
        ADD_FAILURE() << "no page of the herd's analysis";
    }
    std::string exportReport()
    {
        // Taken before exporting, so only the messages the export brings are returned.
        const std::size_t from = messageCount();
        const QString file = folder.filePath(QStringLiteral("For the client.rtf"));
        // The save answer is set before the click that asks for it.
        dialogs.answerSave(file.toStdString());
        QTest::mouseClick(reportsScreen().output().exportButton(), Qt::LeftButton);
        settle();
        // A missing file has size 0 to QFileInfo, so both an absent and an empty file give ", no
        // file".
        return Joined(messagesSince(from)) + (QFileInfo(file).size() > 0 ? ", file written" : ", no file");
    }
    std::string printReport()
    {
        printDialogs.answerPrint(true);
        QTest::mouseClick(reportsScreen().output().printButton(), Qt::LeftButton);
        settle();
        // The first print is expected as print-1.pdf in the folder the constructor made.
        const QFileInfo printed(QDir(printDialogs.outputFolder).filePath(QStringLiteral("print-1.pdf")));
        return printed.size() > 0 ? "printed" : "nothing printed";
    }

    std::string saveAs(const char* name)
    {
        // The new name is placed in the simulations folder, so Save As writes beside the sample
        // copies.
        dialogs.answerSave(QDir(simulationsFolder()).filePath(QString::fromLatin1(name)).toStdString());
        window->action(QStringLiteral("mnuSaveAs"))->trigger();
        settle();
        // The caption shows the file now in use, e.g. "Zorvan - Maple Ridge.zsim".
        return caption().toStdString();
    }
    QByteArray bytes(const QString& path) const
    {
        QFile f(path);
        // A file that cannot be opened reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Filled by the Save step so the Save As step can show that the dairy copy was not written
    // again.
    QByteArray savedCopy; // the copy of the sample as Save left it
    // Set in the feedlot's step 6 before the DGS limit so the later row can compare costs.
    float costBefore = 0; // a group's ration cost before a run
    AnimalGroupClass& group(const std::string& name) const { return *sim.AnimalGroupsCollection.at(name); }
    // Compares the simulations folder's copy with the file shipped in docs/samples under the
    // source tree, byte for byte.
    std::string sameAsTheSample(const char* name) const
    {
        return bytes(QDir(simulationsFolder()).filePath(QString::fromLatin1(name))) ==
                       bytes(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/") + QLatin1String(name))
                   ? "as shipped"
                   : "changed";
    }
};

// Whole message texts as runOptimization returns them: the title, a colon, then the text.
const char* const kFound = "Optimizer Successful: Ration Found";
const char* const kInfeasible =
    "No Feasible Solution: No ration meeting the specified constraints has been found.";

TEST_F(WorkedExample, DairyHerd)
{
    // Each example starts from a first start of its own, so the dairy walk does not rely on the
    // feedlot one.
    firstStart();
    // Named once because the group is chosen by this name in several steps.
    const std::string lactating = "Lactating Cows";
    walk({
        {"1", "File > Load Simulation... opens on the Simulations folder",
         [&] { return loadSimulation("Dairy Herd.zsim"); }, simulationsFolder().toStdString()},
        {"1", "no question before loading (nothing changed)", [&] { return Joined(messagesSince(0)); }, ""},
        {"1", "the caption", [&] { return caption().toStdString(); }, "Zorvan - Dairy Herd.zsim"},
        {"1", "the Parameters screen's groups, head and days",
         [&] {
             // Groups are read on the Parameters screen, the screen the guide sends the user to
             // first.
             moveTo("Parameters");
             return groupsWithCounts();
         },
         "Lactating Cows 120 365; Dry Cows 20 60; Heifers 45 365"},
        {"1", "the comments describe the herd", [&] { return firstWordsOfComments(69); },
         "Sample dairy herd: 120 lactating Holstein cows giving 37.7 kg of milk"},
        {"2", "Feeds: the collection",
         [&] {
             moveTo("Feeds");
             return Joined(feedsList());
         },
         "Corn silage, typical; Legume hay, mid-maturity; Cool season grass hay, mid-mtr; Wheat straw; "
         "Corn grain dry, fine grind; Soybean meal, solvent 48CP; Canola meal; Cottonseed, whole; "
         "Limestone; Calcium phosphate (di); Sodium chloride (salt) (M); VitTM Premix, generic (M); "
         "Magnesium oxide (M); Limestone (M)"},
        {"2", "Add/Edit/Remove Mixes shows the mix; Return to Feeds", [&] { return mixShown(); },
         "Minerals: Sodium chloride (salt) (M), VitTM Premix, generic (M), Magnesium oxide (M), "
         "Limestone (M) (back on Feeds)"},
        {"3", "Groups, Lactating Cows, Ration tab: Run Computations is hidden",
         [&] {
             // Index 3 is the Ration tab, and Run Computations must be hidden there for the step
             // to pass.
             showGroupTab(lactating, 3);
             return std::string(rationTab().computeButton().isVisible() ? "shown" : "hidden");
         },
         "hidden"},
        {"3", "the summary results: milk entered, ME and MP allowable milk",
         [&] {
             const auto lines = summaryLines();
             // The first three summary lines are, in order, entered, ME allowable and MP allowable
             // milk.
             return Joined({lines[0], lines[1], lines[2]});
         },
         "Entered Milk :  37.7 (kg/d); ME Allowable Milk :  37.8 (kg/d); MP Allowable Milk :  39.4 (kg/d)"},
        {"3", "Quick Report Summary Report, View: the cost per animal",
         [&] { return CellStarting(quickReport("Summary Report"), "Cost per Animal/d"); },
         "Cost per Animal/d :  $ 5.99"},
        {"4", "Least Cost Optimizer", [&] { return pressLeastCostOptimizer(); }, "Optimizer, Lactating Cows"},
        {"4", "the stored factors", [&] { return everyFactor(); },
         "Dry Matter Intake 95–105%; ME Req. 100–105%; MP Req. 100–110%; pef Req. 100–1000%; "
         "Ruminal Nitrogen Req. 100–150%; Ruminal Peptide Req. 100–1000%; MET Req. 80–1000%; "
         "LYS Req. 90–1000%; Calcium Req. 100–150%; Phosphorus Req. 130–200%"},
        {"4", "the run options", [&] { return runOptions(); },
         "optCurrentDMI, optCurrentDiet, optIterative, sensitivity 5%"},
        {"4", "Run Optimization", [&] { return runOptimization(); }, kFound},
        {"4", "Ration Values: the total", [&] { return rationCell("Total", 1); }, "22.28"},
        {"4", "Edit Ration", [&] { return pressEditRation(); }, "Groups tab 3, Lactating Cows"},
        {"4", "the Summary Report's cost per animal after the run",
         [&] { return CellStarting(quickReport("Summary Report"), "Cost per Animal/d"); },
         "Cost per Animal/d :  $ 5.40"},
        {"4", "Least Cost Optimizer", [&] { return pressLeastCostOptimizer(); }, "Optimizer, Lactating Cows"},
        {"5", "Dry Cows: MP, P, MET and LYS factors",
         [&] {
             // Switches the optimizer to the dry cows, whose factors differ from the lactating
             // cows' (MP 100–130% against 100–110%).
             chooseOptimizerGroup("Dry Cows");
             return Joined(
                 {factors("MP Req."), factors("Phosphorus Req."), factors("MET Req."), factors("LYS Req.")});
         },
         "100–130%; 130–300%; 65–1000%; 65–1000%"},
        {"5", "Run Optimization", [&] { return runOptimization(); }, kFound},
        {"5", "Current: Ca, intake, MP",
         [&] {
             // Currents are percentages of the requirement. After this run MP stands at 132% while
             // the requirement itself has fallen from 924 to 877 g/d.
             return currents({"Calcium Req.", "Dry Matter Intake", "MP Req."});
         },
         "Calcium Req. 88%; Dry Matter Intake 94%; MP Req. 132%"},
        {"5", "the MP requirement of the new ration (was 924 g/d)",
         [&] { return constraintCell("MP Req.", 2); }, "877 g/d"},
        {"5", "Run Optimization once more", [&] { return runOptimization(); }, kFound},
        {"5", "Current: Ca, intake, MP",
         [&] {
             // The same run again gives different currents (84% against 88% for calcium), and the
             // walk checks the second run's figures.
             return currents({"Calcium Req.", "Dry Matter Intake", "MP Req."});
         },
         "Calcium Req. 84%; Dry Matter Intake 90%; MP Req. 137%"},
        {"Why a result sits outside a bound", "Reset, Predicted DMI, run: the intake",
         [&] {
             // The aside resets, runs with predicted intake, then resets again and chooses Current
             // DMI back. The step 5 rows after it therefore find the options the guide left.
             clickOptimizer("cmdLPReset");
             chooseOption("optPredictedDMI");
             const std::string found = runOptimization();
             // Read right after the run it belongs to, before the reset below changes the table.
             const std::string intake = constraintCell("Dry Matter Intake", 5);
             clickOptimizer("cmdLPReset");
             chooseOption("optCurrentDMI");
             return found + ", intake " + intake;
         },
         std::string(kFound) + ", intake 95%"},
        {"5", "Reset: the sample's ration and its balances",
         [&] {
             // Reset brings back the sample's ration, so the MP requirement reads 924 g/d again,
             // the figure the earlier row quoted as "was".
             clickOptimizer("cmdLPReset");
             return currents({"Dry Matter Intake", "MP Req."}) + ", MP requirement " +
                    constraintCell("MP Req.", 2);
         },
         "Dry Matter Intake 98%; MP Req. 123%, MP requirement 924 g/d"},
        {"5", "Calcium lower factor 115%, intake lower factor 100%",
         [&] {
             // Calcium is typed in a statement of its own because the operands of + may be
             // evaluated in either order. The guide's order of typing is kept this way. An empty
             // result means neither factor brought a message.
             const std::string calcium = typeFactor("Calcium Req.", 3, "115");
             return calcium + typeFactor("Dry Matter Intake", 3, "100");
         },
         ""},
        {"5", "Run Optimization", [&] { return runOptimization(); }, kFound},
        {"5", "Current: Ca, intake",
         [&] {
             return currents({"Calcium Req.", "Dry Matter Intake"});
         },
         "Calcium Req. 125%; Dry Matter Intake 99%"},
        {"5", "Heifers, Run Optimization",
         [&] {
             chooseOptimizerGroup("Heifers");
             return runOptimization();
         },
         kFound},
        {"6", "Lactating Cows: Phosphorus Req., Required and Current",
         [&] {
             chooseOptimizerGroup(lactating);
             // Required is in g/d and Current in percent. With 61 g/d required, P stands at
             // exactly 100%.
             return constraintCell("Phosphorus Req.", 2) + ", " + constraintCell("Phosphorus Req.", 5);
         },
         "61 g/d, 100%"},
        {"6", "P factors 100% (lower first) and 110%",
         [&] {
             // Lower first, as the guide says. The stored 130–200% goes to 100–200% and then to
             // 100–110%, so lower never passes upper on the way.
             return typeFactors("Phosphorus Req.", {{3, "100"}, {4, "110"}});
         },
         "100–110%"},
        {"6", "Run Optimization", [&] { return runOptimization(); }, kInfeasible},
        {"6", "Current P after the run", [&] { return constraintCell("Phosphorus Req.", 5); }, "100%"},
        {"6", "Edit Ration", [&] { return pressEditRation(); }, "Groups tab 3, Lactating Cows"},
        {"6", "Mineral Requirements, P: dietary intake, absorbed intake, total requirement",
         [&] {
             const std::string report = quickReport("Mineral Requirements");
             // The third cell of each row is the phosphorus figure. Dietary intake 81 lies above
             // the 61 g/d requirement while the absorbed intake just meets it.
             return Joined({RowCells(report, "Dietary Intake").at(2),
                            RowCells(report, "Absorbed Intake").at(2),
                            RowCells(report, "Total Requirement").at(2)});
         },
         "81; 61; 61"},
        {"6", "Least Cost Optimizer", [&] { return pressLeastCostOptimizer(); }, "Optimizer, Lactating Cows"},
        {"6", "clear Phosphorus Req.'s Use? box",
         [&] {
             // While Use? is cleared the row shows 0–9999%. Ticking it again two rows on brings
             // back 100–110%, so the typed factors survive the toggle.
             toggleUse("Phosphorus Req.");
             return factors("Phosphorus Req.");
         },
         "0–9999%"},
        {"6", "Run Optimization", [&] { return runOptimization(); }, kFound},
        {"6", "tick the box again",
         [&] {
             toggleUse("Phosphorus Req.");
             return factors("Phosphorus Req.");
         },
         "100–110%"},
        {"6", "130% typed first into the lower factor: the message, closed with Esc (its only button)",
         [&] { return typeFactor("Phosphorus Req.", 3, "130"); },
         "Invalid Lower Factor: You cannot set a Lower Factor to a value greater than the Upper Factor"},
        {"6", "after the first Esc the cell is still open with 130 in it",
         [&] {
             // The first Esc closed only the message, and the cell still holds the refused 130.
             return std::string(constraints().isEditing() ? "still editing " : "cell closed ") +
                    constraints().editText().toStdString();
         },
         "still editing 130"},
        {"6", "the second Esc",
         [&] {
             // Stored before factors is read, since the order of evaluation around + is
             // unspecified. The refused 130 is dropped and 100–110% stays.
             const std::string closed = pressEsc();
             return closed + ", " + factors("Phosphorus Req.");
         },
         "cell closed, 100–110%"},
        {"6", "200% into the upper factor, then 130% into the lower one",
         [&] {
             // Raising the upper factor to 200% first lets 130% pass as the lower one. With no
             // message text, only "130–200%" remains.
             return typeFactors("Phosphorus Req.", {{4, "200"}, {3, "130"}});
         },
         "130–200%"},
        {"6", "Run Optimization", [&] { return runOptimization(); }, kFound},
        {"7",
         "Reports: three groups, One Page Summary and Diet Summary, Whole Herd Analysis and Feed "
         "Requirements, View Report (the guide's pictures of the Reports screen)",
         [&] {
             // The only call that takes the guide's pictures of the Reports screen.
             return viewReport({lactating, "Dry Cows", "Heifers"}, {"One Page Summary", "Diet Summary"},
                               {"Whole Herd Analysis", "Feed Requirements"}, true);
         },
         "One Page Summary: Lactating Cows; Diet Summary Sheet: Lactating Cows; One Page Summary: Dry Cows; "
         "Diet Summary Sheet: Dry Cows; One Page Summary: Heifers; Diet Summary Sheet: Heifers; "
         "Whole Herd Analysis; Whole Herd Feed Requirements"},
        {"7", "Export Report", [&] { return exportReport(); },
         "Report Saved: Report Saved in RTF Format, file written"},
        {"7", "Print Report", [&] { return printReport(); }, "printed"},
        {"8", "File > Save Simulation writes into the copy of the sample",
         [&] {
             // Save writes over the copy in the simulations folder, so it no longer matches the
             // shipped sample. Its bytes are kept for the Save As step.
             window->action(QStringLiteral("mnuSave"))->trigger();
             settle();
             savedCopy = bytes(QDir(simulationsFolder()).filePath(QStringLiteral("Dairy Herd.zsim")));
             return sameAsTheSample("Dairy Herd.zsim") + ", " + caption().toStdString();
         },
         "changed, Zorvan - Dairy Herd.zsim"},
        {"8", "File > Save Simulation As... under a name of your own",
         [&] { return saveAs("Maple Ridge.zsim"); }, "Zorvan - Maple Ridge.zsim"},
        {"8", "and the copy is left as it was",
         [&] {
             // Save As must write only the new file. The dairy copy's bytes must equal what Save
             // left.
             const bool kept =
                 bytes(QDir(simulationsFolder()).filePath(QStringLiteral("Dairy Herd.zsim"))) == savedCopy;
             return std::string(kept ? "kept" : "written again");
         },
         "kept"},
    });
}

TEST_F(WorkedExample, Feedlot)
{
    // The feedlot walk makes its own unsaved change in the dairy herd, since it does not follow
    // the dairy test's state.
    firstStart();
    walk({
        {"1", "coming from example 1 with a change not saved (the lactating cows' least-cost ration)",
         [&] {
             loadSimulation("Dairy Herd.zsim");
             showGroupTab("Lactating Cows", 3);
             pressLeastCostOptimizer();
             // The optimizer run changes the lactating cows' ration without saving it, which is
             // what makes loading ask the save question.
             return runOptimization();
         },
         kFound},
        {"1", "File > Load Simulation..., Feedlot.zsim: the question, answered No",
         [&] {
             const std::size_t from = messageCount();
             // The No answer is set before loading, which brings the question.
             dialogs.answerMessage(Answer::No);
             loadSimulation("Feedlot.zsim");
             // Only the messages since the load began are returned, so the expected text is just
             // the save question.
             return Joined(messagesSince(from));
         },
         "Save Current Simulation?: Do you wish to save \"Dairy Herd.zsim\" before loading another "
         "simulation?"},
        {"1", "No leaves the dairy file as it was", [&] { return sameAsTheSample("Dairy Herd.zsim"); },
         "as shipped"},
        {"1", "the caption", [&] { return caption().toStdString(); }, "Zorvan - Feedlot.zsim"},
        {"1", "the groups, head and days",
         [&] {
             moveTo("Parameters");
             return groupsWithCounts();
         },
         "Steers 400 150; Heifers 250 150"},
        {"1", "the body weights (Description tab)",
         [&] {
             showGroupTab("Steers", 0);
             // Read before the Heifers are shown, since the box shows only the chosen group's
             // weight.
             const std::string steers = descriptionBox("txtBodyWeight");
             showGroupTab("Heifers", 0);
             return steers + ", " + descriptionBox("txtBodyWeight");
         },
         "450 kg, 380 kg"},
        {"2", "the feeds",
         [&] {
             moveTo("Feeds");
             return Joined(feedsList());
         },
         "Corn grain, steam-flaked; DGS wet; Cool season grass hay, mid-mtr; Soybean meal, solvent 48CP; "
         "Urea; Limestone; Sodium chloride (salt) (M); VitTM Premix, generic (M)"},
        {"2", "the mix", [&] { return mixShown(); },
         "Feedlot Minerals: Sodium chloride (salt) (M), VitTM Premix, generic (M) (back on Feeds)"},
        {"3", "Steers, Ration tab: the allowable gains and the predicted intake",
         [&] {
             showGroupTab("Steers", 3);
             const auto lines = summaryLines();
             return Joined({lines[0], lines[1], lines[2], lines[8]});
         },
         "ME Allowable Gain :  1.38 (kg/d); MP Allowable Gain :  2.09 (kg/d); "
         "LYS Allowable Gain :  2.25 (kg/d); Pred. DMI :  9.67 (kg/d)"},
        {"4", "Least Cost Optimizer: the factors",
         [&] {
             pressLeastCostOptimizer();
             return everyFactor();
         },
         "Dry Matter Intake 95–105%; ME Req. 100–110%; MP Req. 100–140%; pef Req. 70–1000%; "
         "Ruminal Nitrogen Req. 100–150%; Ruminal Peptide Req. 70–1000%; MET Req. 80–1000%; "
         "LYS Req. 80–1000%; Calcium Req. 100–200%; Phosphorus Req. 100–200%"},
        {"4", "Run Optimization", [&] { return runOptimization(); }, kFound},
        {"4", "Heifers, Run Optimization",
         [&] {
             chooseOptimizerGroup("Heifers");
             return runOptimization();
         },
         kFound},
        {"5", "pef lower factor 150%, Run Optimization",
         [&] {
             // typeFactor's message is not looked at here. Only the run's outcome is compared.
             typeFactor("pef Req.", 3, "150");
             return runOptimization();
         },
         kInfeasible},
        {"5", "the ration stays as step 4 left it",
         [&] { return rationCell("Corn grain, steam-flaked", 1) + ", " + rationCell("DGS wet", 1); },
         "4.16, 3.34"},
        {"5", "pef back to 70%",
         [&] {
             // One typed factor with no message gives just the row's factors, 70–1000%.
             return typeFactors("pef Req.", {{3, "70"}});
         },
         "70–1000%"},
        {"6", "Max of DGS wet 2.00, Run Optimization",
         [&] {
             // Read from the heifers, the group the optimizer was left on, before the limit and
             // the run change it.
             costBefore = group("Heifers").TotalRationCost;
             setMax("DGS wet", "2");
             // Column 3 is the Max column and column 1 the amount. The limit is read before the
             // run so the two show apart.
             const std::string max = rationCell("DGS wet", 3);
             return max + ", " + runOptimization();
         },
         std::string("2.00, ") + kFound},
        {"6", "at a higher cost",
         [&] { return std::string(group("Heifers").TotalRationCost > costBefore ? "higher" : "not higher"); },
         "higher"},
        {"6", "DGS wet, steam-flaked corn, urea",
         [&] {
             // With DGS held to 2.00 kg, steam-flaked corn rises from the 4.16 kg step 5 read to
             // 5.34 kg.
             return Joined({rationCell("DGS wet", 1), rationCell("Corn grain, steam-flaked", 1),
                            rationCell("Urea", 1)});
         },
         "2.00; 5.34; 0.05"},
        {"6", "Max of DGS wet 0, Run Optimization",
         [&] {
             // A Max of 0 leaves no feasible ration. The next row checks that the 2.00 kg ration
             // found before stays.
             setMax("DGS wet", "0");
             return runOptimization();
         },
         kInfeasible},
        {"6", "the ration stays the one found with 2.00 kg", [&] { return rationCell("DGS wet", 1); },
         "2.00"},
        {"7", "Reports: both groups, One Page Summary and Feeds Summary, Feed Requirements, View Report",
         [&] {
             // No pictures are taken here, and the expected titles list the feeds report once
             // after each group.
             return viewReport({"Steers", "Heifers"}, {"One Page Summary", "Feeds Summary"},
                               {"Feed Requirements"});
         },
         "One Page Summary: Steers; Feeds Collection - Composition Report; One Page Summary: Heifers; "
         "Feeds Collection - Composition Report; Whole Herd Feed Requirements"},
        {"7", "Export Report", [&] { return exportReport(); },
         "Report Saved: Report Saved in RTF Format, file written"},
        {"7", "Print Report", [&] { return printReport(); }, "printed"},
    });
}

} // namespace
} // namespace zorv::testing
