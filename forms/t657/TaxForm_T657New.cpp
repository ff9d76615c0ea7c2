/*
 * Builds the on-screen pages of the T657 form and hands them to the caller in a list. Each page
 * class is tied by macro to TaxData_T657New and is constructed with the same data object, so the
 * pages share one set of fields. Three general tabs are added first, then two pages for each year
 * from 2016 to 2024, then two for the tax year. No amounts are worked out here.
 */
#include <forms/t657/TaxForm_T657New.h>

#include <forms/t657/TaxData_T657New.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_CurY_1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_CurY_2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2016_1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2016_2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2017_1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2017_2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2018_1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2018_2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2019_1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2019_2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2020_1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2020_2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2021_1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2021_2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2022_1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2022_2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2023_1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2023_2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2024_1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_Y2024_2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_tab1.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_tab2.h>
#include <forms/t657/ui/Ui_TaxForm_T657New_tab3.h>

// A page takes three entries in this file: its Ui header, its DEFINE_PAGE line and its creation in
// getUIPages. One that is defined here but not created there never reaches the list.
DEFINE_PAGE(TaxForm_T657New_tab1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_tab2, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_tab3, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2016_1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2016_2, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2017_1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2017_2, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2018_1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2018_2, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2019_1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2019_2, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2020_1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2020_2, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2021_1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2021_2, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2022_1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2022_2, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2023_1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2023_2, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2024_1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_Y2024_2, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_CurY_1, TaxData_T657New);
DEFINE_PAGE(TaxForm_T657New_CurY_2, TaxData_T657New);

// Adds 23 pages without looking at the Part 3 answers, so the pages of a year are created even
// when its charts don't apply. The list is not cleared first: existing entries stay in front, and
// a second call with the same list would add a second set.
bool TaxData_T657New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    appendPages<TaxForm_T657New_tab1, TaxForm_T657New_tab2, TaxForm_T657New_tab3>(pages, this, parent);
    // These pages are created one by one because each passes its own string, which the call above
    // has no place for. The string is typed by hand, so the compiler won't notice if it disagrees
    // with the class.
    pages.push_back(new TaxForm_T657New_Y2016_1("Y2016 1", this, parent));
    pages.push_back(new TaxForm_T657New_Y2016_2("Y2016 2", this, parent));
    pages.push_back(new TaxForm_T657New_Y2017_1("Y2017 1", this, parent));
    pages.push_back(new TaxForm_T657New_Y2017_2("Y2017 2", this, parent));
    pages.push_back(new TaxForm_T657New_Y2018_1("Y2018 1", this, parent));
    pages.push_back(new TaxForm_T657New_Y2018_2("Y2018 2", this, parent));
    pages.push_back(new TaxForm_T657New_Y2019_1("Y2019 1", this, parent));
    pages.push_back(new TaxForm_T657New_Y2019_2("Y2019 2", this, parent));
    pages.push_back(new TaxForm_T657New_Y2020_1("Y2020 1", this, parent));
    pages.push_back(new TaxForm_T657New_Y2020_2("Y2020 2", this, parent));
    pages.push_back(new TaxForm_T657New_Y2021_1("Y2021 1", this, parent));
    pages.push_back(new TaxForm_T657New_Y2021_2("Y2021 2", this, parent));
    pages.push_back(new TaxForm_T657New_Y2022_1("Y2022 1", this, parent));
    pages.push_back(new TaxForm_T657New_Y2022_2("Y2022 2", this, parent));
    pages.push_back(new TaxForm_T657New_Y2023_1("Y2023 1", this, parent));
    pages.push_back(new TaxForm_T657New_Y2023_2("Y2023 2", this, parent));
    pages.push_back(new TaxForm_T657New_Y2024_1("Y2024 1", this, parent));
    pages.push_back(new TaxForm_T657New_Y2024_2("Y2024 2", this, parent));
    // The class name carries no year but the string does, as a literal that doesn't follow the tax
    // year.
    pages.push_back(new TaxForm_T657New_CurY_1("Y2025 1", this, parent));
    pages.push_back(new TaxForm_T657New_CurY_2("Y2025 2", this, parent));
    // No path returns false.
    return true;
}
