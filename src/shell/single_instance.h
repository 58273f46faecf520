// One running program per user: the first instance listens on a local
// socket in a folder only the user may use; a later one finds it there. When
// the user declines a second instance, the running one is asked to come to
// the front.
#pragma once

#include "core/dialogs.h"

#include <QObject>
#include <QString>

class QLocalServer;

namespace zorv {

class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // name: the socket's name or path; by default one per user and program.
    // With an empty name no instance is found and none listens.
    explicit SingleInstance(QString name = DefaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket's path: in the user's runtime folder (XDG_RUNTIME_DIR) when
    // that is a folder of the user's own that no one else may enter, or else
    // in a folder "zorvan-<user id>" of the temporary folder, made with mode
    // 0700 and used only on the same terms. Empty when neither is: the
    // program then starts without looking for another instance, and no other
    // user can make it believe one is running.
    static QString DefaultName();

    // True when another instance answers on the socket.
    bool anotherIsRunning() const;
    // The start's look for another instance: true when one answers;
    // otherwise this one listens. The look and the listening are one step
    // for every instance of the user's (OwnLock on "<socket>.lock"), so
    // that of two started at the same moment the later finds the first.
    // Nothing at the lock's name holds the start: where it is no regular
    // file, the start looks and listens without the lock.
    bool anotherOrListen();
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
