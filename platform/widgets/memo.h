#pragma once
// A multi-line text field whose whole text is the property "text". Like a
// one-line edit it holds at most kLongestFieldText characters, line breaks
// included: what is typed, pasted, dropped or composed beyond that is dropped.
// A paste, a drop or a middle click brings in the text of what arrives and
// nothing else (no formatting, and nothing when it holds no text).

#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>

namespace platform {

class Memo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

public:
    explicit Memo(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QStringList lines() const;
    void setLines(const QStringList& lines);
    QColor color() const;
    void setColor(const QColor& color);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

Q_SIGNALS:
    // The memo was left as its window's active control (activecontrol.h).
    void exited();

protected:
    void customEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool focusNextPrevChild(bool next) override;

private:
    // How many characters may still come in, in place of the selection.
    int room() const;

    Qt::Alignment alignment_ = Qt::AlignLeft;
};

} // namespace platform
