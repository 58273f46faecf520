/*
 * Builds the Feed Libraries tab: a list and four buttons on the left, three read-only fields on
 * the right, all drawn from a FeedLibraryList model. Each user action calls one model method
 * through handle(), which runs it under the shared error trap and then redraws the whole tab with
 * show(), so the widgets follow the model after every completed action. show() reads the names,
 * the selected item, the fields, the state and the focus request from the model and never writes
 * to it. setUp() selects the first library before the tab is first shown.
 */
#include "screens/options/feed_libraries_tab.h"

#include "screens/options/named_widget.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zorv {
namespace {

// Passed to RunHandler with each procedure name, so a trapped error names this module and the
// handler it came from.
constexpr const char* kModule = "frmOptions";

QPushButton* Button(QWidget* parent, const char* objectName, const QString& caption)
{
    return NamedWidget<QPushButton>(parent, objectName, caption);
}

// Every field starts read-only; show() unlocks only the name box, and only while the model says
// the name is editable.
QLineEdit* Field(QWidget* parent, const char* objectName)
{
    auto* field = NamedWidget<QLineEdit>(parent, objectName);
    field->setReadOnly(true);
    return field;
}

} // namespace

FeedLibrariesTab::FeedLibrariesTab(ShellContext& context, ShellServices& shell, QWidget* parent)
    : QWidget(parent), context_(context), model_(context.sim, context.dialogs)
{
    setObjectName(QStringLiteral("tabFeedLibraries"));
    auto* layout = new QGridLayout(this);

    auto* left = new QVBoxLayout;
    auto* title = new QLabel(tr("Feed Libraries"), this);
    title->setObjectName(QStringLiteral("lblFeedLibraries"));
    left->addWidget(title);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstLibraries"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    left->addWidget(list_);
    // Update Library Entry and Cancel take the places of Add Library and
    // Remove Library: only one of each pair is shown.
    add_ = Button(this, "cmdAddLibrary", tr("&Add Library"));
    update_ = Button(this, "cmdUpdateLibrary", tr("&Update Library Entry"));
    remove_ = Button(this, "cmdRemoveLibrary", tr("&Remove Library"));
    cancel_ = Button(this, "cmdCancel", tr("&Cancel"));
    for (QPushButton* button : {add_, update_, remove_, cancel_})
        left->addWidget(button);
    update_->hide();
    cancel_->hide();
    layout->addLayout(left, 0, 0);

    auto* right = new QVBoxLayout;
    name_ = Field(this, "txtLibraryName");
    fileName_ = Field(this, "txtFileName");
    folder_ = Field(this, "dirFilePath");
    // Each caption label goes directly above its field, in the order name, file name, folder.
    for (auto [label, field] : {std::pair{tr("Library Name"), name_}, std::pair{tr("File Name"), fileName_},
                                std::pair{tr("File Path"), folder_}}) {
        right->addWidget(new QLabel(label, this));
        right->addWidget(field);
    }
    right->addStretch();
    layout->addLayout(right, 0, 1);
    // With stretch factors 1 and 2, the field column gets twice the spare width of the list
    // column.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 2);

    // A click shows the library clicked, also when it is the one selected.
    const ControlSite controls{this, shell, [this](const char* procedure, const std::function<void()>& body) {
                                   // Every body connected through this site runs inside handle(),
                                   // so each control gets the error trap and the redraw after its
                                   // action.
                                   handle(procedure, body);
                               }};
    ConnectSignal(controls, *list_, &QListWidget::itemClicked, "lstLibraries_Click",
                  [this](QListWidgetItem* item) { model_.select(list_->row(item)); });
    // Keyboard moves reach the model here. A row of -1 (no current row) is skipped, because
    // select(-1) would leave no library shown. Both signals report under the same procedure name.
    ConnectSignal(controls, *list_, &QListWidget::currentRowChanged, "lstLibraries_Click", [this](int row) {
        if (row >= 0)
            model_.select(row);
    });
    ConnectUnconfirmed(controls, *add_, "cmdAddLibrary_Click", [this] { model_.addLibrary(); });
    // The name is read from the box at the moment of the click, not taken from the model's fields.
    ConnectUnconfirmed(controls, *update_, "cmdUpdateLibrary_Click",
                       [this] { model_.updateEntry(name_->text().toStdString()); });
    ConnectUnconfirmed(controls, *cancel_, "cmdCancel_Click", [this] { model_.cancel(); });
    ConnectUnconfirmed(controls, *remove_, "cmdRemoveLibrary_Click", [this] { model_.removeLibrary(); });
}

// show() runs inside the same trapped call after the body, so an error while redrawing is reported
// under the handler's procedure name.
template <class Body> void FeedLibrariesTab::handle(const char* procedure, Body&& body)
{
    RunHandler(context_.errorTrap, kModule, procedure, [&] {
        body();
        show();
    });
}

void FeedLibrariesTab::setUp()
{
    model_.setUp();
    show();
}

// The blocker keeps the list's signals off until show() returns. Without it, setCurrentRow below
// would fire currentRowChanged and call back into model_.select.
void FeedLibrariesTab::show()
{
    const QSignalBlocker blocker(list_);
    QStringList names;
    for (const std::string& name : model_.names())
        names.append(QString::fromStdString(name));
    // The items are rebuilt only when the count or any text differs. For example, the same three
    // names in the same order keep the existing items.
    bool same = list_->count() == names.size();
    for (int i = 0; same && i < names.size(); ++i)
        same = list_->item(i)->text() == names[i];
    if (!same) {
        list_->clear();
        list_->addItems(names);
    }
    // selectedItem() is the model's 1-based selection minus one. It is -1 when nothing is
    // selected, such as after the only entry was removed, and setCurrentRow(-1) then leaves no row
    // current.
    list_->setCurrentRow(model_.selectedItem());

    const LibraryFieldsShown& fields = model_.fields();
    name_->setText(QString::fromStdString(fields.libraryName));
    // The name box can be typed in only when the model's fields mark it editable, which happens
    // after a database has been chosen through Add Library.
    name_->setReadOnly(!fields.nameEditable);
    fileName_->setText(QString::fromStdString(fields.fileName));
    // The model keeps the folder as it was stored; only the displayed text uses the platform's
    // separators.
    folder_->setText(QDir::toNativeSeparators(QString::fromStdString(fields.folder)));

    // The two button pairs swap: Add and Remove while browsing, Update and Cancel while entering.
    const bool entering = model_.entering();
    add_->setVisible(!entering);
    remove_->setVisible(!entering);
    update_->setVisible(entering);
    cancel_->setVisible(entering);
    // takeNameFocus() clears the request as it reads it, so each step that asked for focus moves
    // it once.
    if (model_.takeNameFocus())
        name_->setFocus();
}

} // namespace zorv
