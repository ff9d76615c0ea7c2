#pragma once

#include <forms/t1013/T1013BarcodeFixedData.h>
#include <foundation/FormFields.h>
#include <framework/Xml.h>

/// T1013, Authorizing or Cancelling a Representative.
class ORVANE_EXPORT TaxData_T1013New : public CTaxData_Form
{
public:
    enum Level { Disclose, DiscloseAndChange, NoLevel, LevelCount };
    enum Cancellation { CancelRepresentative, CancelNothing, CancellationCount };
    static constexpr int notFiled = 0;

    TaxData_T1013New();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// Dates the signature today and resets the filing status.
    void ChangeToNewYearData(bool startAfresh) override;
    /// The fields are followed by a section for the barcode, which is stored empty and skipped when loading.
    void Serialize(unsigned int version, const CString& name, MyDataStream& stream) override;
    /// Never null.
    EntityEntry* deduceEntity() override;
    int Calculate() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteJavaFileDeclaration(FILE* file) override;
    void WriteJavaFileContruction(FILE* file) override;
    void WriteJavaFileImplementation(FILE* file) override;

    bool hasSignDate() const;
    /// Appends the document: the templates "t1013part1" and "t1013part2", the form's sections, and "t1013partend". After the first
    /// template `vars` gains "efilerid", "udn", "sin", "firstname" and "lastname". Stops at a template that fails, with its result.
    int getT1013XMLContent(CString& out, TemplateVars& vars) const;
    /// Sets `number` from the taxpayer's identifier and the present second.
    void GetUniqueDocNum(CString& number) const;

    // Part 1, the taxpayer, from the host
    FIELD(fld_FirstName, text(40));
    FIELD(fld_LastName, text(40));
    FIELD(fld_HomePhone, phone(20));    // on no page
    FIELD(fld_ID, insuranceNumber(20)); // SIN, TTN or ITN

    // Part 2, the representative
    FIELD(fld_ws_AuthLevel, choice(LevelCount)); // a Level
    FIELD(fld_LevelOnline, text(1));             // the level as it is filed: "1", "2" or empty
    FIELD(fld_Online_RepID, text(20));
    FIELD(fld_Online_Rep_FirstName, text(40));
    FIELD(fld_Online_Rep_LastName, text(40));
    FIELD(fld_Online_GroupID, text(20));
    FIELD(fld_Online_Rep_GroupName, text(40, 0, {.since = 0x101AB}));
    FIELD(fld_Online_BusiNumber, text(20));
    FIELD(fld_Online_Rep_BusiName, text(80));
    FIELD(fld_AddrOfRep, text(200));
    FIELD(fld_WorkPhone, phone(20));
    FIELD(fld_ExpiryDate, date());

    // Part 3, the cancellation
    FIELD(fld_CancelOption, choice(CancellationCount)); // a Cancellation
    FIELD(fld_CancelRepID, text(20));
    FIELD(fld_CancelIndividualFirstName, text(80));
    FIELD(fld_CancelIndividualLastName, text(80));
    FIELD(fld_CancelBusiNumber, text(20));
    FIELD(fld_CancelBusiName, text(80));

    // Part 4, the signature
    FIELD(fld_IsRepresentative, tick()); // a legal representative signs
    FIELD(fld_PrintName, text(80));      // otherwise the taxpayer's name
    FIELD(fld_CorpNameAndTitle, text(80));
    FIELD(fld_SigDate, date());

    // The last filing, from the host
    FIELD(fld_FileStatus, recorded());
    FIELD(fld_LatestFileDate, text(32));
    FIELD(fld_ConfirmCode, text(40));
    FIELD(fld_ErrorCode, text(16));
    FIELD(fld_EfilerID, text(16));

    CString m_hostText; ///< for the host's own use: the form neither reads nor stores it

private:
    bool identifiesCancelled() const;
    void writeAuthorization(CString& out) const;
    void writeCancellation(CString& out) const;
    void writeCancelledName(CString& out) const;
    void writeSignature(CString& out) const;
};
