#include "app/mainwindow.h"

#include "app/forms.h"
#include "design/design.h"
#include "platform/dialogs.h"

MainWindow::MainWindow(platform::Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), design_(std::make_unique<design::Design>()),
      forms_(std::make_unique<Forms>())
{
    setWindowTitle(QStringLiteral("WIRTAN 3.0"));
}

MainWindow::~MainWindow() = default;
