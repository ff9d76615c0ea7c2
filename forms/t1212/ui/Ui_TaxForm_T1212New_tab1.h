#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T1212New_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines();
        lines.row(wrapped("Statement of Deferred Security Options Benefits").bold(12).centred().rest());
        lines.gap();
        lines.line(outer,
                   {"Opening balance of deferred security options benefits",
                    "(from your previous year's notice of assessment or notice of reassessment)"},
                   amount("fld_1"), "1");
        lines.line(outer, underlined("Benefits that can no longer be deferred:").bold(), code("65210-"), amount("fld_65210"), "2");
        /* The signs of the subtraction are part of the code labels, 65210- and 65220=. An opening
           5,000 less 2,000 shows 3,000 here. */
        lines.line(outer, "Closing balance of deferred security options benefits: line 1 minus line 2", code("65220="), result("fld_65220"),
                   "3");
        lines.note("If the amount on line 3 is more than '0', the CRA will show it on your notice of assessment.");
    }
};
