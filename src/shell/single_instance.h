// One running program per user: the first instance listens on a local
// socket named for the user; a later one finds it there. When the user
// declines a second instance, the running one is asked to come to the front.
#pragma once

#include "core/dialogs.h"

#include <QObject>
#include <QString>

class QLocalServer;

namespace zorv {

class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // name: the socket's name; by default one per user and program.
    explicit SingleInstance(QString name = DefaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString DefaultName();

    // True when another instance answers on the socket.
    bool anotherIsRunning() const;
    // Asks the running instance to bring its main window to the front.
    bool activateOther() const;
    // Starts listening, so later instances find this one.
    bool listen();

  signals:
    // Another instance asked this one to come to the front.
    void activationRequested();

  private:
    QString name_;
    QLocalServer* server_ = nullptr;
};

inline constexpr const char* kSecondInstanceText =
    "An instance of the ZORV program is already running. Do you want to open a new instance";
inline constexpr const char* kSecondInstanceTitle = "ZORV Instance";

// The question of a second start: true when the user wants a new instance.
bool ConfirmSecondInstance(Dialogs& dialogs);

} // namespace zorv
