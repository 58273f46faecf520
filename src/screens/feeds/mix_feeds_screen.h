// The Mix Feeds screen, which the Feeds screen opens over itself with
// "Add/Edit/Remove Mixes": the simulation's mixes in a list of names, the
// feeds of the mix shown, its quantities grid (mix_quantities_view.h) and its
// averages (mix_averages_view.h), and the mix commands. While it is up the
// tree, the toolbar and the File, View and Options menus refuse; it is left
// only through "Return to Feeds", and only from a valid mix.
//
// The quantities grid is the working form of the mix shown, and the mix as
// stored always agrees with it: every accepted edit, and every change that
// works the shares out again, is stored at once (RetrieveMixQtys), so
// redrawing the mix never loses what the grid showed.
#pragma once

#include "core/dialogs.h"
#include "core/mix_edits.h"
#include "screens/feeds/mix_quantities_view.h"
#include "shell/shell_context.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace zorv {

class Grid;
class ShellServices;
struct GridBeforeEdit;
struct GridValidateEdit;

class MixFeedsScreen : public QWidget {
    Q_OBJECT

  public:
    MixFeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // The screen comes up (the Feeds screen has shown it): the fonts start
    // from their design sizes, the frames are laid out and the first mix is
    // shown.
    void Activate();
    // Refills the list of mixes and shows the first one.
    void MixesSetUp();
    // Shows the mix named (the list of its feeds with the feed at position
    // selected, its quantities and averages); an empty name shows none.
    void SetUpMixFeedsList(const std::string& mixName, int position);
    // Stores the quantities grid into the mix shown, its feeds and every
    // group's ration.
    void RetrieveMixQtys(const std::string& mixName);
    // The mix shown has feeds and both share columns total 100 %.
    bool MixOK(const std::string& mixName) const;
    // The program ends while the screen is up: a valid mix is stored,
    // another is offered for deletion.
    void StoreBeforeExit();

    // The commands of the screen's buttons, each as its click runs it.
    void CreateMix();
    void RenameMix();
    void DeleteMix();
    void LoadMix();
    void SaveMix();
    void AddFeeds();
    void RemoveFeed();
    void MoveFeed(bool up);
    void ReturnToFeeds();
    void PrintMixQtys();

    // The controls, for tests.
    Grid& quantitiesGrid() { return *quantities_; }
    Grid& averagesGrid() { return *averages_; }
    QComboBox& mixNames() { return *mixNames_; }
    QListWidget& mixFeedsList() { return *feedsList_; }
    const MixQuantitiesSheet& sheet() const { return sheet_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    void connectHandlers();
    template <class Body> void handle(const char* procedure, Body&& body);

    void placeFrames();
    void showMixes(const std::string& mixName);
    void refillMixNames();
    void showMixName(const std::string& mixName);
    void mixChosen(int index);
    bool switchToMix(const std::string& mixName);
    void showMixDirectly(const std::string& mixName);
    std::optional<std::string> askMixName(const char* prompt, const char* title, const char* defaultAnswer,
                                          const char* numericText);
    void tellDefaultFeedAdded(FeedsLeft left);
    std::string selectedFeed() const;
    FileRequest mixDialog(const char* title, std::vector<FileFilter> filters) const;

    void SetUpMixQtys();
    void SetUpMixAverages(const std::string& mixName);
    void layOutQuantities();
    void layOutAverages();
    void fitListFont();
    void copySheetToGrid();

    void beforeEdit(GridBeforeEdit& edit);
    void validateEdit(GridValidateEdit& edit);
    void afterEdit(int row, int col);
    // A cell the sheet highlights is white on blue while the cursor is on
    // it (lit) and black on white again once the cursor leaves it.
    void paintCurrentCell(bool lit);

    ShellContext& context_;
    ShellServices& shell_;
    MixQuantitiesSheet sheet_;
    std::string sheetMix_; // the mix the sheet shows
    bool settingUp_ = false;
    // The folder of the last mix dialog.
    std::string dialogFolder_;

    QFrame* commandsFrame_ = nullptr;
    QFrame* listFrame_ = nullptr;
    QFrame* quantitiesFrame_ = nullptr;
    QFrame* averagesFrame_ = nullptr;
    QFrame* returnFrame_ = nullptr;
    QComboBox* mixNames_ = nullptr;
    QPushButton* createMix_ = nullptr;
    QPushButton* loadMix_ = nullptr;
    QPushButton* renameMix_ = nullptr;
    QPushButton* saveMix_ = nullptr;
    QPushButton* deleteMix_ = nullptr;
    QPushButton* printMix_ = nullptr;
    QListWidget* feedsList_ = nullptr;
    QToolButton* moveUp_ = nullptr;
    QToolButton* moveDown_ = nullptr;
    QPushButton* addFeed_ = nullptr;
    QPushButton* removeFeed_ = nullptr;
    QLabel* quantitiesLabel_ = nullptr;
    Grid* quantities_ = nullptr;
    QLabel* averagesLabel_ = nullptr;
    Grid* averages_ = nullptr;
    QPushButton* return_ = nullptr;
};

// The Mix Feeds screen as ScreenFactories::mixFeeds makes it.
QWidget* MakeMixFeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent);

} // namespace zorv
