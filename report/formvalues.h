#pragma once
// What the report reads of the window's controls, by their names: a text, an
// item index, a tick and the control's own enabled flag. The report layer
// knows the window only as a widget tree; tests may answer from a table.

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace report {

class FormValues {
public:
    virtual ~FormValues() = default;
    // The whole text: edits, memos, a combo box's current item.
    virtual QString text(const char* name) const = 0;
    virtual int itemIndex(const char* name) const = 0;
    virtual bool checked(const char* name) const = 0;
    // The control's own flag, whatever its parents are.
    virtual bool enabled(const char* name) const = 0;
    // A string grid's cells row by row, its title row first.
    virtual std::vector<QStringList> grid(const char* name) const = 0;
};

// Reads the controls of a window; a name the window lacks is a defect of the
// forms and raises std::logic_error naming it.
class WindowValues : public FormValues {
public:
    explicit WindowValues(const QWidget& window) : window_(window) {}

    QString text(const char* name) const override;
    int itemIndex(const char* name) const override;
    bool checked(const char* name) const override;
    bool enabled(const char* name) const override;
    std::vector<QStringList> grid(const char* name) const override;
    QWidget& widget(const char* name) const;

private:
    const QWidget& window_;
};

} // namespace report
