#include "platform/events.h"

#include "platform/activecontrol.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/perwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

#include <cstdio>
#include <exception>

namespace platform {

namespace {

// The error box of one window, owned by the window.
class ErrorBox : public QObject {
public:
    ErrorBox(QWidget& window, Dialogs& dialogs, std::function<bool()> closeQuestion)
        : QObject(&window), dialogs_(dialogs), closeQuestion_(std::move(closeQuestion))
    {
    }

    void show(const QString& text)
    {
        const QPointer<ErrorBox> alive(this);
        const ErrorChoice choice = dialogs_.errorBox(QCoreApplication::applicationName(), text);
        // Ending the program outside a running event loop does nothing, which
        // leaves the decision to whoever is about to start one.
        if (choice == ErrorChoice::EndProgram && alive && closeQuestion_())
            QCoreApplication::exit(1);
    }

private:
    Dialogs& dialogs_;
    std::function<bool()> closeQuestion_;
};

// The box of the nearest object, from the context up through its owners,
// that has one.
ErrorBox* boxOf(const QObject* context)
{
    for (const QObject* object = context; object != nullptr; object = object->parent()) {
        if (auto* box = detail::stateOf<ErrorBox>(*object))
            return box;
    }
    return nullptr;
}

void showError(const QObject* context, const QString& text)
{
    ErrorBox* box = boxOf(context);
    if (box == nullptr)
        box = boxOf(QApplication::activeWindow());
    if (box == nullptr) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        return;
    }
    box->show(text);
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
            runGuarded(watched, handler_);
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

} // namespace

void setErrorBox(QWidget& window, Dialogs& dialogs, std::function<bool()> closeQuestion)
{
    delete detail::stateOf<ErrorBox>(window);
    new ErrorBox(window, dialogs, std::move(closeQuestion));
}

bool runGuarded(const QObject* context, const std::function<void()>& handler)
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
    showError(context, text);
    return false;
}

QMetaObject::Connection bindClick(QRadioButton* button, QObject* context, std::function<void()> handler)
{
    return QObject::connect(button, &QAbstractButton::toggled, context,
                            [context, handler = std::move(handler)](bool checked) {
                                if (checked)
                                    runGuarded(context, handler);
                            });
}

QMetaObject::Connection bindClick(QCheckBox* box, QObject* context, std::function<void()> handler)
{
    return QObject::connect(box, &QAbstractButton::toggled, context,
                            [context, handler = std::move(handler)] { runGuarded(context, handler); });
}

QMetaObject::Connection bindClick(QAbstractButton* button, QObject* context, std::function<void()> handler)
{
    return QObject::connect(button, &QAbstractButton::clicked, context,
                            [context, handler = std::move(handler)] { runGuarded(context, handler); });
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
    new EventHook(widget, ExitEvent::type(), std::move(handler));
}

} // namespace platform
