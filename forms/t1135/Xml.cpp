/*
 * Turns the form into XML in three steps driven by getT1135XMLContent: a template for the
 * identification, the property written element by element, and a template for the certification.
 * The two templates get separate sets of values, because both use the keys firstname and lastname
 * for different people. All output is appended to one string, so the order of the calls is the
 * order of the elements. Amounts and totals are read from the fields as they stand; nothing is
 * summed here.
 */
#include <forms/t1135/TaxData_T1135New.h>

#include <framework/Conversions.h>

namespace {

using Form = TaxData_T1135New;

/// The agency numbers a question's answers from 1. A choice may hold the greatest int.
CString answerCode(int answer)
{
    // The sum is made in 64 bits, so 0 gives "1" and 2147483647 gives "2147483648" instead of
    // overflowing an int.
    return QString::number(qint64{answer} + 1);
}

/// Adds the elements that name a corporation, a trust or a partnership, as markup.
void addOrganization(const Form& form, TemplateVars& vars)
{
    // At most one of the three keys is set, and for an individual none is. The number is the
    // joined one for a corporation or partnership, such as 123456789RC0001, and the plain one for
    // a trust.
    CString number;
    form.getFilingNumber(number);
    CString elements;
    if (form.isCorp()) {
        writeXMLString(elements, "t1135:CorporationName", form.fld_CorpName);
        writeXMLString(elements, "t1135:BusinessNumber", number);
        vars["$corppart"] = elements;
    } else if (form.isTrust()) {
        writeXMLString(elements, "t1135:TrustName", form.fld_trust_name);
        writeXMLString(elements, "ccms:TrustNumber", number);
        vars["$trustpart"] = elements;
    } else if (form.isPartnership()) {
        writeXMLString(elements, "t1135:PartnershipName", form.fld_PtnrName);
        writeXMLString(elements, "t1135:PartnershipNumber", number);
        // The field holds 0 to 2 for the partnership codes 1 to 3.
        writeXMLString(elements, "t1135:PartnershipCode", answerCode(form.fld_PtnrType));
        vars["$ptnrpart"] = elements;
    }
}

CString street(const Form& form)
{
    // "12" and "Main Street" give "12 Main Street". A missing part takes its space with it, so
    // either one alone comes out without a stray blank.
    const CString& number = form.fld_addr_num;
    if (form.fld_addr.IsEmptyIfRemoveBlank())
        return number;
    return number.IsEmpty() ? form.fld_addr.value : CString(number + u' ' + form.fld_addr.value);
}

void addIdentification(const Form& form, TemplateVars& vars)
{
    // At index 0 the key stays absent, so the template gets no functional currency.
    if (form.fld_iCurrency > 0)
        vars["currency"] = form.fld_Currency.GetTrimedString();
    vars["amended"] = form.fld_Amended ? "1" : "0";
    vars["sin"] = form.fld_SIN;
    vars["firstname"] = form.fld_firstname;
    vars["lastname"] = form.fld_lastname;
    // The page's "1-Yes" and "2-No" are held as 0 and 1 and are filed as 1 and 2.
    vars["selfemp"] = answerCode(form.fld_IndividualCode);
    addOrganization(form, vars);
    vars["street"] = street(form);
    vars["city"] = form.fld_city;
    // The field is used directly as an index, so it has to stay within the province table.
    vars["prov"] = Global_Provs_Info[form.fld_iProv].code;
    vars["postcode"] = GetRawPostcode(form.fld_postcode);
    vars["country"] = form.fld_country;
    vars["startdate"] = GetDateStr(form.fld_fromdate);
    vars["enddate"] = GetDateStr(form.fld_todate);
}

TemplateVars certification(const Form& form)
{
    // A fresh set, so that the certifier's names don't replace the filer's in the caller's values.
    // Blank optional entries leave their keys out instead of setting them to empty text.
    TemplateVars vars;
    vars["firstname"] = form.fld_Cert_FirstName;
    vars["lastname"] = form.fld_Cert_LastName;
    if (!form.fld_Position.IsEmptyIfRemoveBlank())
        vars["certpos"] = form.fld_Position;
    if (!form.fld_Phone.IsEmptyIfRemoveBlank())
        vars["certphone"] = form.fld_Phone;
    vars["certdate"] = GetDateStr(form.fld_date);
    // The preparer's name decides for all four values: an address or telephone entered without a
    // name is not filed.
    if (!form.fld_PreparerName.IsEmptyIfRemoveBlank()) {
        vars["preparername"] = form.fld_PreparerName;
        vars["prepareraddr"] = form.fld_PreparerAddr1.value + u' ' + form.fld_PreparerAddr2.value;
        vars["preparerpostcode"] = form.fld_PreparerPostcode;
        vars["preparerphone"] = form.fld_PreparerPhone;
    }
    return vars;
}

void writeRecord(CString& out, const t1135::Category::Tags& tags, const t1135::Property& row)
{
    writeXMLOpenTagString(out, tags.record);
    writeXMLString(out, tags.name, row.name);
    writeXMLString(out, tags.country, row.country);
    writeXMLForLong(out, tags.maximum, row.maximum);
    writeXMLForLong(out, tags.yearEnd.row, row.yearEnd);
    writeXMLForLong(out, tags.income.row, row.income);
    // Capital and gain exist only in the rows of categories that have those columns, so the test
    // is for the field's presence, not for an amount of zero.
    if (row.capital)
        writeXMLForLong(out, tags.capital.row, *row.capital);
    if (row.gain)
        writeXMLForLong(out, tags.gain.row, *row.gain);
    writeXMLCloseTagString(out, tags.record);
}

void writeCategory(CString& out, const t1135::PropertyTable& table)
{
    const t1135::Category::Tags& tags = table.category.tags;
    writeXMLOpenTagString(out, tags.category);
    // Separates a category with records from an empty one, which still gets its opening and
    // closing tags but no totals.
    bool hasRecords = false;
    for (const t1135::Property& row : table.rows) {
        // A row without a name is left out even if it has amounts. A named row without a country
        // is filed only in a category that allows it.
        if (row.isNamed() && (table.category.isFiledWithoutCountry || !row.country.IsEmptyIfRemoveBlank())) {
            writeRecord(out, tags, row);
            hasRecords = true;
        }
    }
    if (hasRecords) {
        // These are the calculated fields, not sums of the records just written, so they are only
        // as current as the last calculation.
        writeXMLForLong(out, tags.yearEnd.total, table.yearEndTotal);
        writeXMLForLong(out, tags.income.total, table.incomeTotal);
        if (table.capitalTotal)
            writeXMLForLong(out, tags.capital.total, *table.capitalTotal);
        if (table.gainTotal)
            writeXMLForLong(out, tags.gain.total, *table.gainTotal);
    }
    writeXMLCloseTagString(out, tags.category);
}

} // namespace

int TaxData_T1135New::getT1135XMLContent(CString& out, TemplateVars& vars) const
{
    // The values have to be in place before the template below is expanded. They stay in the
    // caller's set afterwards.
    addIdentification(*this, vars);
    // On failure the result goes straight back, and the property and certification are not
    // appended.
    if (const int result = processStringTemplatePartInString(out, vars["t1135part2"], vars); result != 0)
        return result;

    // Any answer other than Under250k counts as the higher category.
    const bool isUnder250k = fld_chk_less250k == Under250k;
    const char* costCategory = isUnder250k ? "t1135:ForeignPropertyCostCategoryOne" : "t1135:ForeignPropertyCostCategoryTwo";
    writeXMLOpenTagString(out, "t1135:ForeignPropertyIdentification");
    writeXMLOpenTagString(out, costCategory);
    // Under 250,000 the filer may use either part, and Part A wins if it is filled. With Part A
    // empty, Part B goes inside the first cost category. In the higher category Part A is ignored
    // even if it is filled.
    if (isUnder250k && isPartAFilled())
        getT1135XMLContentPartA(out);
    else
        getT1135XMLContentPartB(out);
    writeXMLCloseTagString(out, costCategory);
    writeXMLCloseTagString(out, "t1135:ForeignPropertyIdentification");

    return processStringTemplatePartInString(out, vars["t1135part3"], certification(*this));
}

int TaxData_T1135New::getT1135XMLContentPartA(CString& out) const
{
    writeXMLOpenTagString(out, "t1135:ForeignPropertySimplifiedData");

    writeXMLOpenTagString(out, "t1135:ForeignPropertyIndicator");
    writeXMLForBool(out, "t1135:ForeignFundsIndicator", fld_ChkFunds);
    writeXMLForBool(out, "t1135:NonResidentCorporationShareIndicator", fld_ChkShares);
    writeXMLForBool(out, "t1135:NonResidentIndebtednessIndicator", fld_ChkIndebtedness);
    writeXMLForBool(out, "t1135:NonResidentTrustInterestIndicator", fld_ChkInterests);
    writeXMLForBool(out, "t1135:ForeignRealPropertyIndicator", fld_ChkReal);
    writeXMLForBool(out, "t1135:OtherForeignPropertyIndicator", fld_ChkOther);
    writeXMLForBool(out, "t1135:CanadianHeldForeignPropertyIndicator", fld_ChkCanDealer);
    writeXMLCloseTagString(out, "t1135:ForeignPropertyIndicator");

    writeXMLOpenTagString(out, "t1135:ForeignPropertyCountryCodes");
    // All three codes are handed over in page order, blank ones included.
    for (const CStringField* country : {&fld_PartACountry_1, &fld_PartACountry_2, &fld_PartACountry_3})
        writeXMLString(out, "t1135:MaximumCostForeignCountryCode", *country);
    writeXMLCloseTagString(out, "t1135:ForeignPropertyCountryCodes");

    writeXMLForLong(out, "t1135:AllForeignPropertyIncomeAmount", fld_PartAIncome);
    writeXMLForLong(out, "t1135:AllForeignPropertyDispositionGainLossAmount", fld_PartAGain);
    writeXMLCloseTagString(out, "t1135:ForeignPropertySimplifiedData");
    return 0;
}

int TaxData_T1135New::getT1135XMLContentPartB(CString& out) const
{
    writeXMLOpenTagString(out, "t1135:ForeignPropertyDetailedData");
    // Each table gets its category element, with or without records, in the order of partB.
    for (const t1135::PropertyTable& table : partB)
        writeCategory(out, table);
    writeXMLCloseTagString(out, "t1135:ForeignPropertyDetailedData");
    return 0;
}
