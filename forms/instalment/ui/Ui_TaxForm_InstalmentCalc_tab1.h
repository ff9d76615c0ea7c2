#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_InstalmentCalc_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(inner);
        lines.heading("Residence and main source of income");
        lines.line(outer, "1. Do you live in Quebec?", yesNo("fld_iLiveInQC"));
        lines.line(outer, "2. Will your main source of income in next tax year be self-employment income from farming or fishing?",
                   yesNo("fld_iFarmFish"));
        lines.gap();

        lines.heading("Income information");
        lines.caption("Payable");
        lines.line(inner, "Net federal tax (line 42000)", result("fld_42000"), "1");
        lines.line(inner, "Social benefits repaymet (line 42200)", sign("+"), result("fld_42200"), "2");
        lines.line(inner, "Provincial or territorial tax (42800)", sign("+"), result("fld_42800"), "3");
        lines.line(inner, "Yukon First Nations tax (43200)", sign("+"), result("fld_43200"), "4");
        lines.line(outer, "Total payable", sign("="), result("fld_TotalPayable"), "5");
        lines.gap();

        lines.caption("Credits");
        lines.line(inner, "Total income tax deducted (line 43700)(Quebec residents use line 43900)", result("fld_TaxDeducted"), "6");
        /* One field stands for two lines of the return, which is why its name carries both
           numbers. The label is given in two parts because of its length. */
        lines.line(inner, {"Refundable abatements (line 44000) plus federal refundable First Nations", "abatement (line 44100)"}, sign("+"),
                   result("fld_44000_44100"), "7");
        lines.line(inner, "Refundable medical expense supplement (line 45200)", sign("+"), result("fld_45200"), "8");
        lines.line(inner, "Canada workers benefit (line 45300)", sign("+"), result("fld_45300"), "9");
        lines.line(inner, "Canada training credit (line 45350)", sign("+"), result("fld_45350"), "10");
        lines.line(inner, "Refund of investment tax credit (line 45400)", sign("+"), result("fld_45400"), "11");
        lines.line(inner, "Part XII.2 trust tax credit (line 45600)", sign("+"), result("fld_45600"), "12");
        lines.line(inner, "Eligible educator school supply tax credit (line 46900)", sign("+"), result("fld_46900"), "13");
        lines.line(inner, "Canadian journalism labour tax credit (line 47555)", sign("+"), result("fld_47555"), "14");
        lines.line(inner, "Return of fuel charge proceeds to farmers tax credit (line 47556)", sign("+"), result("fld_47556"), "15");
        lines.line(inner, "Air quality improvement tax credit (line 47557)", sign("+"), result("fld_47557"), "16");
        lines.line(inner, "Provincial or territorial credits (line 47900)", sign("+"), result("fld_47900"), "17");
        lines.line(inner, "Multigenerational home renovation tax credit (line 45355)", sign("+"), result("fld_45535"), "18");
        /* TaxData_T1New has no member for the two Yukon rebates, so these are amount() cells to be
           typed in, while the other amounts on this page are result() cells. */
        lines.line(inner, "Yukon business carbon price rebate (line 63855 of Form YT479)", sign("-"), amount("fld_63855"), "19");
        lines.line(inner, "Yukon mining carbon price rebate (line 63856 of Form YT479)", sign("-"), amount("fld_63856"), "20");
        lines.line(outer, "Total Credits (calculate lines 6 to 20)", sign("="), result("fld_TotalCredit"), "21");
        lines.line(outer, "Net tax owing (line 5 minus line 21)", sign("="), result("fld_NetOwing"), "22");
    }
};
