// The baseline for timing the start: a bare program that opens the same four databases and shows
// a main window with the same menu, and nothing else. It ends as soon as the window is shown, like
// the real program does with ORVANTO_EXIT_WHEN_SHOWN=1. Usage: startup_bare_bench HOME
#include "ui/main/MainMenu.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir home(QString::fromLocal8Bit(argv[1]));
    int n = 0;
    for (const char* file : {"DATEN/daten.s3db", "NDS/KW/0/DAT/dat.s3db", "SV_UPDATES/update_list.s3db",
                             "SV_UPDATES/update_net.s3db"}) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::number(n++));
        db.setDatabaseName(home.filePath(QLatin1String(file)));
        if (!db.open())
            return 1;
        QSqlQuery(db).exec(QStringLiteral("select count(*) from sqlite_master"));
    }
    QMainWindow window;
    orv::ui::MainMenu::build(window.menuBar());
    window.resize(960, 640);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
