// page-pictures FORM DIRECTORY
//
// For looking at a form: with its example loaded, saves each whole page, as wide as the host's window shows it, as FORM-N.png, and the
// window itself as FORM-window.png. With DARK set in the environment, the palette is dark.

#include <host/Batch.h>
#include <host/MainWindow.h>
#include <tests/support/Support.h>

#include <QApplication>
#include <QDir>
#include <QTabWidget>

int main(int argc, char** argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    if (argc != 3)
        throw std::invalid_argument("usage: page-pictures FORM DIRECTORY");
    const QString form = QApplication::arguments().at(1);
    const QDir directory(QApplication::arguments().at(2));
    directory.mkpath(".");
    const auto save = [&](QWidget* widget, const QString& suffix) {
        QTest::qWait(50); // for the layouts to settle
        const QString path = directory.filePath(form + '-' + suffix + ".png");
        if (!widget->grab().save(path))
            throw std::runtime_error("cannot write " + path.toStdString());
        std::puts(qPrintable(path));
    };

    if (qEnvironmentVariableIsSet("DARK"))
        QApplication::setPalette(QPalette(QColor(53, 53, 53)));
    MainWindow window(openRequest(exampleRequest(form)));
    window.resize(1280, 800); // whatever the screen
    window.show();
    save(&window, "window");
    auto* tabs = window.findChild<QTabWidget*>();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        save(tabs->currentWidget()->findChild<BaseTaxPage*>(), QString::number(tab + 1));
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
