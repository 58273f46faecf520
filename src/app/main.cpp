// Zorvan: start-up only.
#include "core/program_info.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(zorv::kProgramName);
    QApplication::setOrganizationName("PEXO");
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zorvan -  "));
    window.resize(1000, 750);
    window.show();
    return app.exec();
}
