#pragma once

#include <QJsonValue>

/// Why JSON text is refused, and where: the offset of the byte, counted in the text as given.
struct JsonFault
{
    qsizetype offset;
    QString reason;
};

/// The JSON value in `content`, read strictly as RFC 8259 writes it, in UTF-8: a key named twice in one object (told apart by what it
/// reads as, escapes and all), an escape that JSON has not, a control character raw in a string, or nesting deeper than 1,024 is
/// refused, as malformed JSON is. A byte-order mark may come before the document. Numbers read as Qt reads them: an integer that a
/// qint64 holds as one, and any other as the double nearest it, except that one whose nearest double is infinite, or zero though the
/// number is not, is out of range, and refused. Throws a JsonFault for the first fault of the text, told at its own byte.
QJsonValue readJson(QByteArrayView content);
