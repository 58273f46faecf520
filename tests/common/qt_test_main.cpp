// main() of the test programs that draw widgets: tests run without a display
// unless the caller picked a platform, and in folders of their own.
#include "common/isolated_user_folders.h"

#include <QApplication>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QtMessageHandler systemHandler = nullptr;

// The offscreen platform says of every window that it cannot pass on size
// hints or raise it; the tests rely on neither, so those notices are dropped
// and the run shows only what may matter.
void QuietOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    systemHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    const zorv::testing::IsolatedUserFolders folders; // outlives the application
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    systemHandler = qInstallMessageHandler(QuietOffscreenNotices);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
