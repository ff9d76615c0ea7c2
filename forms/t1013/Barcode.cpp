// The barcode's section of stored data is a delimiter, a signed 32-bit length, that many bytes, and a delimiter again.
// The Java reader at the end of this file must agree with Serialize.

#include <forms/t1013/TaxData_T1013New.h>

#include <framework/MyDataStream.h>

namespace {

constexpr unsigned int firstVersionWithBarcode = 0x10191; // 65937
constexpr char delimiter[] = "bbbbbbbb";
constexpr int delimiterLength = sizeof delimiter - 1;

void storeEmptySection(MyDataStream& stream)
{
    stream.writeRawData(delimiter, delimiterLength);
    CMemoryBlock().WriteToT1013Archive(stream);
    stream.writeRawData(delimiter, delimiterLength);
}

/// Skipping past the end sets the stream's status. The delimiters may hold anything.
void skipSection(MyDataStream& stream)
{
    qint32 length = 0;
    stream.skipRawData(delimiterLength);
    stream >> length;
    if (length > 0)
        stream.skipRawData(length);
    stream.skipRawData(delimiterLength);
}

void copyFields(const TaxData_T1013New& from, TaxData_T1013New& to)
{
    for (CField* field : to.fields())
        visitValue(*field, [&]<class Value>(Value& value) { value = valueOf<Value>(*from.findField(field->name)); });
}

} // namespace

T1013BarcodeFixedData::T1013BarcodeFixedData() : m_fixed{{this, 4, "1013"}, {this, 1, "+"}, {this, 1, "1"}, {this, 1, "*"}} {}

void TaxData_T1013New::Serialize(unsigned int version, const CString& name, MyDataStream& stream)
{
    if (version < firstVersionWithBarcode) {
        CTaxData_Form::Serialize(version, name, stream);
    } else if (stream.IsLoading()) {
        // Damage in the section shows only after the fields, and must leave them alone too.
        TaxData_T1013New loaded;
        copyFields(*this, loaded);
        loaded.CTaxData_Form::Serialize(version, name, stream);
        skipSection(stream);
        if (stream.status() == QDataStream::Ok)
            copyFields(loaded, *this);
    } else {
        CTaxData_Form::Serialize(version, name, stream);
        storeEmptySection(stream);
    }
}

void TaxData_T1013New::WriteJavaFileDeclaration(FILE* file)
{
    CTaxData_Form::WriteJavaFileDeclaration(file);
    std::fputs("byte[] m_barcode;", file);
}

void TaxData_T1013New::WriteJavaFileContruction(FILE* file)
{
    CTaxData_Form::WriteJavaFileContruction(file);
    std::fputs("m_barcode = null;", file);
}

void TaxData_T1013New::WriteJavaFileImplementation(FILE* file)
{
    CTaxData_Form::WriteJavaFileImplementation(file);
    std::fputs("protected void readExtraDataFromStream(LEDataInputStream instrm, int version) throws IOException"
               "{"
               "if (version < 65937)"
               "{"
               "return;"
               "}"
               "byte[] barcode_delimiters = new byte[8];"
               "instrm.readFully(barcode_delimiters);"
               "IntField bcodesize1 = new IntField(\"bcodesize1\", 65536, 268435455);"
               "bcodesize1.readDataFromStream(instrm);"
               "int bsize1 = bcodesize1.getInt();"
               "if (bsize1 > 0)"
               "{"
               "m_barcode = new byte[bsize1];"
               "instrm.readFully(m_barcode);"
               "}"
               "instrm.readFully(barcode_delimiters);"
               "}",
               file);
}
