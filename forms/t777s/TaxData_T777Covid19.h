#pragma once

#include <foundation/FormFields.h>

/// T777S, Statement of Employment Expenses for Working at Home Due to COVID-19. The numbers in the fields' names are not line numbers.
class ORVANE_EXPORT TaxData_T777Covid19 : public CTaxData_Form
{
public:
    /// Options 1 and 2. While none is chosen, the flat rate is in force.
    enum Method { FlatRate, Detailed, MethodCount };

    TaxData_T777Covid19();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// Always true.
    bool ShouldBeImported(unsigned char mode, ENUMTYPE_PROVINCE province) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    /// The header, the records and the trailer, all into the block's one text.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    void WriteXmlFileHeader(unsigned char mode, NetfileGenObjParamStru& block) const;
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStru& block) const;
    void WriteXmlFileTrailer(unsigned char mode, NetfileGenObjParamStru& block) const;
    int Calculate01();
    /// The claim by the method in force, for line 22900 of the return.
    double getResult() const;

    FIELD(fld_ws_method, choice(MethodCount)); // a Method

    // Option 1, the temporary flat rate
    FIELD(fld_option1_days, amount()); // days worked from home
    FIELD(fld_9939, amount(9939));     // the claim

    // Option 2, the detailed method
    FIELD(fld_50Pcnt, tick());       // worked from home more than half of the time
    FIELD(fld_T2200S, tick());       // has a signed Form T2200 Short
    FIELD(fld_KeepDoc, tick());      // kept the supporting documents
    FIELD(fld_8810, amount(8810));   // line 1, office supplies
    FIELD(fld_9270_spec, text(40));  // line 2, what the expenses are
    FIELD(fld_9270, amount(9270));   // line 2, other expenses
    FIELD(fld_after_9270, amount()); // line 3
    FIELD(fld_9945, amount(9945));   // line 4, work-space expenses claimed
    FIELD(fld_9368, amount(9368));   // line 5, the claim

    // The work space in the home
    FIELD(fld_home_1, amount());                 // line 6, electricity, heat, water and internet
    FIELD(fld_home_2, amount());                 // line 7, maintenance
    FIELD(fld_home_3, amount());                 // line 8, home insurance
    FIELD(fld_home_4, amount());                 // line 9, property taxes
    FIELD(fld_home_otherspec, text(50));         // line 10, what the expenses are
    FIELD(fld_home_5, amount());                 // line 10, other expenses
    FIELD(fld_home_6, amount());                 // line 11, subtotal
    FIELD(fld_SpacePcnt, percent());             // the work space's share of the home
    FIELD(fld_TimePcnt, percent());              // the work's share of the hours
    FIELD(fld_EmpUseAmount, amount());           // line 12
    FIELD(fld_AmtCarried, amount());             // line 13, last year's line 18, from the host
    FIELD(fld_homeSubtotal, amount());           // line 14
    FIELD(fld_ws_overwrite_11, overwriteTick()); // line 15 stays as typed
    FIELD(fld_home_11, amount());                // line 15, employment income
    FIELD(fld_home_12, amount());                // line 16, line 3 and other deductions from that income
    FIELD(fld_IncAdjusted, amount());            // line 17
    FIELD(fld_Future, amount());                 // line 18, left for future years

    double m_employmentIncome = 0; ///< box 14 of the T4
};
