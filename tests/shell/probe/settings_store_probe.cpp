// A process of its own that reads a settings store and writes one change
// into it: as the program's store does ("new": SettingsStore) or as
// QSettings itself does ("old", what the store stands in for), for the
// tests that run a store as another user, with another temporary folder,
// or kill it.
//
//   settings_store_probe old|new STORE [wait]
//
// Prints its process id ("pid<TAB>n"), each key read, "key<TAB>value" (the value's type and text, percent
// encoded), then sets Probe/Written to "yes", syncs, and prints
// "status<TAB>n" and each text the store told ("told<TAB>text", percent
// encoded). With "wait" it then waits for its standard input to close.
#include "shell/settings_store.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Shown(const QVariant& value)
{
    QString text;
    if (value.metaType().id() == QMetaType::QStringList)
        text = value.toStringList().join(QChar(0x1f));
    else if (value.metaType().id() == QMetaType::QByteArray)
        text = QString::fromLatin1(value.toByteArray().toHex());
    else
        text = value.toString();
    return std::string(value.typeName() != nullptr ? value.typeName() : "none") + ":" +
           text.toUtf8().toPercentEncoding().toStdString();
}

template <typename Store>
void Print(const Store& store, const QStringList& keys)
{
    for (const QString& key : keys)
        std::printf("%s\t%s\n", key.toUtf8().toPercentEncoding().constData(), Shown(store.value(key)).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const std::string mode = argv[1];
    const QString file = QString::fromLocal8Bit(argv[2]);
    const bool wait = argc > 3 && std::string(argv[3]) == "wait";
    std::printf("pid\t%ld\n", static_cast<long>(::getpid()));
    std::fflush(stdout);
    const QString written = QStringLiteral("Probe/Written");
    // What the store printed, told and the wait, with the store still there.
    const auto end = [wait](int status, const std::vector<std::string>& told) {
        std::printf("status\t%d\n", status);
        for (const std::string& text : told)
            std::printf("told\t%s\n", QByteArray::fromStdString(text).toPercentEncoding().constData());
        std::fflush(stdout);
        if (wait) {
            char c;
            while (::read(0, &c, 1) > 0) {
            }
        }
    };
    if (mode == "old") {
        QSettings store(file, QSettings::IniFormat);
        Print(store, store.allKeys());
        store.setValue(written, QStringLiteral("yes"));
        store.sync();
        end(store.status(), {});
    } else {
        std::vector<std::string> told;
        zorv::SettingsStore store(file);
        store.tellThrough([&told](const std::string& text) { told.push_back(text); });
        Print(store, store.allKeys());
        store.setValue(written, QStringLiteral("yes"));
        store.sync();
        QCoreApplication::processEvents();
        end(store.status(), told);
    }
    return 0;
}
