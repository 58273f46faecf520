// The Mix Feeds screen, which the Feeds screen opens over itself with
// "Add/Edit/Remove Mixes": the simulation's mixes in a list of names, the
// feeds of the mix shown, its quantities grid and its averages, and the mix
// commands. While it is up the tree, the toolbar and the File, View and
// Options menus refuse; it is left only through "Return to Feeds", and only
// from a valid mix.
//
// What the screen shows and what its commands decide is MixFeedsView's
// (mix_feeds_view.h); this class builds the widgets, wires them to the view
// and draws what the view asks for.
#pragma once

#include "screens/feeds/mix_feeds_view.h"
#include "shell/shell_context.h"

#include <QWidget>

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

class MixFeedsScreen : public QWidget, private MixFeedsHost {
    Q_OBJECT

  public:
    MixFeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // The screen comes up (the Feeds screen has shown it): the fonts start
    // from their design sizes, the frames are laid out and the first mix is
    // shown.
    void Activate();
    // The program ends while the screen is up: an amount still being typed
    // counts as entered, then a valid mix is stored and another is offered
    // for deletion.
    void StoreBeforeExit();
    // What StoreBeforeExit stores, into sim, the screen left as it is: an
    // amount still being typed taken as its check and Enter take it, the
    // mix kept whether or not it adds up (Screen::writeTypedWork).
    void writeTypedWork(Simulation& sim) const;
    // The Print Mix Qty's button: the quantities grid on paper, under the
    // simulation's and the mix's names.
    void PrintMixQtys();

    // The controls, for tests.
    Grid& quantitiesGrid() { return *quantities_; }
    Grid& averagesGrid() { return *averages_; }
    QComboBox& mixNames() { return *mixNames_; }
    QListWidget& mixFeedsList() { return *feedsList_; }
    const MixQuantitiesSheet& sheet() const { return view_.sheet(); }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    void connectHandlers();
    template <class Body> void handle(const char* procedure, Body&& body);

    // MixFeedsHost: what the view asks the screen to show.
    void listMixNames(const std::vector<std::string>& names) override;
    void addMixName(const std::string& name) override;
    void selectMixName(int index) override;
    void showMix(const MixFeedsListing& listing) override;
    void showQuantities() override;
    void showAverages() override;
    void browseFeedLibrary(const std::string& mixName) override;
    void returnToFeeds() override;

    void placeFrames();
    int returnTop() const;
    void mixChosen(int index);
    void moveFeed(bool up);
    std::string selectedFeed() const;

    void SetUpMixQtys();
    void SetUpMixAverages();
    void layOutQuantities();
    void layOutAverages();
    void fitListFont();

    void beforeEdit(GridBeforeEdit& edit);
    void validateEdit(GridValidateEdit& edit);
    void afterEdit(int row, int col);
    // A cell the sheet highlights is white on blue while the cursor is on
    // it (lit) and black on white again once the cursor leaves it.
    void paintCurrentCell(bool lit);

    ShellContext& context_;
    ShellServices& shell_;
    MixFeedsView view_;
    bool settingUp_ = false;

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
