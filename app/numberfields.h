#pragma once
// The behaviour every number field shares: its key filter (only digits,
// backspace and one decimal separator get through), its Enter action (the
// next field of a fixed chain) and its exit formatter (an emptied field gets
// its default, the value is rewritten in the field's pattern). The fields and
// their chains are one table; fields whose leaving recomputes something get
// that handler from their area's controller instead of a formatter. A number
// field refuses drops; pasted and composed text passes its key filter.

#include <QChar>
#include <QString>

class QWidget;

namespace platform {
class Edit;
}

class NumberFields {
public:
    explicit NumberFields(QWidget& window);

    // The key filter of a numeric field; public for the fields whose key
    // handling an area adds itself. A separator is judged against the text
    // the character joins (Edit::textForKeyFilter).
    static void filterNumericKey(platform::Edit& field, QChar& key);
    // Fills an emptied field with its default and rewrites it in the pattern;
    // a text that is no number stays as typed and raises, naming the field.
    static void formatOnExit(platform::Edit& field, const QString& defaultText, const QString& pattern);

private:
    QWidget& window_;
};
