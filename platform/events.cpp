#include "platform/events.h"

#include "platform/activecontrol.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QRadioButton>
#include <QWidget>

#include <cstdio>
#include <exception>

namespace platform {

namespace {

Dialogs*& errorDialogs()
{
    static Dialogs* dialogs = nullptr;
    return dialogs;
}

void showError(const QString& text)
{
    Dialogs* dialogs = errorDialogs();
    if (dialogs == nullptr) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        return;
    }
    // Outside a running event loop this does nothing, which leaves the decision
    // to whoever is about to start one.
    if (dialogs->errorBox(QCoreApplication::applicationName(), text) == ErrorChoice::EndProgram)
        QCoreApplication::exit(1);
}

// Watches one widget for one kind of event; owned by that widget, so it goes
// away with it.
class EventHook : public QObject {
public:
    EventHook(QWidget* widget, QEvent::Type type, std::function<void()> handler)
        : QObject(widget), type_(type), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == type_)
            runGuarded(handler_);
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

} // namespace

void setErrorDialogs(Dialogs* dialogs)
{
    errorDialogs() = dialogs;
}

bool runGuarded(const std::function<void()>& handler)
{
    QString text;
    try {
        handler();
        return true;
    } catch (const Error& error) {
        text = error.message();
    } catch (const std::exception& error) {
        text = QString::fromUtf8(error.what());
    } catch (...) {
        text = QStringLiteral("Nieznany błąd programu");
    }
    noteRefusal();
    // The box runs an event loop of its own; it is shown once the exception is
    // finished with, so no exception is in flight while other handlers run.
    showError(text);
    return false;
}

QMetaObject::Connection bindClick(QRadioButton* button, QObject* context, std::function<void()> handler)
{
    return QObject::connect(button, &QAbstractButton::toggled, context,
                            [handler = std::move(handler)](bool checked) {
                                if (checked)
                                    runGuarded(handler);
                            });
}

QMetaObject::Connection bindClick(QCheckBox* box, QObject* context, std::function<void()> handler)
{
    return QObject::connect(box, &QAbstractButton::toggled, context,
                            [handler = std::move(handler)] { runGuarded(handler); });
}

QMetaObject::Connection bindClick(QAbstractButton* button, QObject* context, std::function<void()> handler)
{
    return QObject::connect(button, &QAbstractButton::clicked, context,
                            [handler = std::move(handler)] { runGuarded(handler); });
}

void bindShow(QWidget* widget, std::function<void()> handler)
{
    new EventHook(widget, QEvent::Show, std::move(handler));
}

void bindResize(QWidget* widget, std::function<void()> handler)
{
    new EventHook(widget, QEvent::Resize, std::move(handler));
}

void bindExit(QWidget* widget, std::function<void()> handler)
{
    followActiveControls();
    new EventHook(widget, ExitEvent::type(), std::move(handler));
}

} // namespace platform
