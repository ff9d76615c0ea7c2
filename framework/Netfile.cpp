/*
 * Turns amounts and texts into numbered output records. Each public function formats its value as
 * text, and writeRecord then appends the line and counts it; without an output it does neither.
 */
#include <framework/Netfile.h>

#include <framework/Conversions.h>
#include <framework/Numbers.h>

namespace {

void writeRecord(int lineCode, const QString& value, NetfileGenObjParamStru& block)
{
    if (!block.output)
        return;
    *block.output += QString::number(lineCode) + u'=' + value + u'\n';
    ++block.recordCount;
}

int codeOf(const CField& field, int lineCode)
{
    return lineCode != 0 ? lineCode : field.lineCode;
}

} // namespace

void NETFILE_DOLLAR_FIELD_Func(int lineCode, const CFloatField& field, NetfileGenObjParamStru& block)
{
    writeRecord(codeOf(field, lineCode), roundedText(field, 0), block);
}

void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int lineCode, const CFloatField& field, NetfileGenObjParamStru& block)
{
    const QString dollars = roundedText(field, 0);
    // The test is on the rounded text, so 0.4 and -0.4 are filed as 1 too.
    writeRecord(codeOf(field, lineCode), dollars == u"0" ? QStringLiteral("1") : dollars, block);
}

void NETFILE_DOLLARCENT_VALUE_Func(int lineCode, double value, NetfileGenObjParamStru& block)
{
    writeRecord(lineCode, roundedText(value, 2), block);
}

void NETFILE_NUMERIC_VALUE_Func(int lineCode, double value, NetfileGenObjParamStru& block)
{
    QString number = roundedText(value, 7);
    // Zeros are cut only while there is a point, or 100 would lose its own: "100.0000000" ends as
    // "100", "2.5000000" as "2.5".
    while (number.contains(u'.') && (number.endsWith(u'0') || number.endsWith(u'.')))
        number.chop(1);
    writeRecord(lineCode, number, block);
}

void NETFILE_STRING_VALUE_Func(int lineCode, int width, const char* text, NetfileGenObjParamStru& block)
{
    QString printable = QString::fromUtf8(text);
    // Controls go before the cut, so that they take up no width: "A", a line feed and "B" at width
    // 4 give "AB" and two blanks.
    printable.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    const QString kept = cutWhole(printable, qMax(width, 0), oneEach);
    writeRecord(lineCode, kept + QString(qMax(width, 0) - QStringView(kept).toUcs4().size(), u' '), block);
}
