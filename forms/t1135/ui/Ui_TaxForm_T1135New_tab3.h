/*
 * Lays out the last page: category 7 of Part B, the certification and the outcome of filing.
 * setupUi has to run before afterBinding, because it stores the group of status buttons that
 * afterBinding then enables or disables. The host's m_bFilingStatusEditable decides which.
 */
#pragma once

#include <forms/t1135/TaxData_T1135New.h>
#include <forms/t1135/ui/CategoryGrid.h>

#include <QAbstractButton>
#include <QButtonGroup>

struct Ui_TaxForm_T1135New_tab3
{
    using Form = TaxData_T1135New;

    // Null until addFilingStatus sets it.
    QButtonGroup* fld_FilingStatus = nullptr;

    void setupUi(PageBuilder& page)
    {
        addCategory7(page);
        addCertification(page);
        addFilingStatus(page);
    }

    void afterBinding(const Form& form)
    {
        // The flag is read at this moment, so a later change doesn't reach the buttons unless this
        // runs again. All four are switched together; the date and the confirmation code are not
        // affected.
        for (QAbstractButton* button : fld_FilingStatus->buttons())
            button->setEnabled(form.m_bFilingStatusEditable);
    }

private:
    static void addCategory7(PageBuilder& page)
    {
        using namespace cells;
        using namespace t1135;

        // This category is reported at fair market value, not at cost, so it has its own headings.
        // They fill the same six columns: name, country, three amounts and gain.
        Grid grid = categoryGrid(page, heldInCanada);
        grid.caption("7. Property held in account with a Canadian registered securities dealer or a Canadian trust company");
        grid.row(wrapped("Name of registered security dealer/"), "Country code", "Max fair market", "Fair market value", "Income",
                 "Gain(loss) on");
        grid.row(wrapped("Canadian trust company"), label("(3 letters)").named("Part7_CountryCode3"), "value during the year",
                 "at year end", skip(), "disposition");
        addRowsAndTotals(grid, heldInCanada);
    }

    /// The certifier on the left, the preparer on the right.
    static void addCertification(PageBuilder& page)
    {
        using namespace cells;

        // The 12-wide middle column is the gap between the two halves. Rows that use both halves
        // need the skipped cell there, making 2 + 1 + 2 = 5.
        Grid grid = page.grid({stretching(130), stretching(130), 12, stretching(130), stretching(130)});
        grid.subheading("Certification");
        // Two sentences run downwards side by side, the left one through this row, the next and
        // the note after it. A row put in between would break both.
        grid.row(wrapped("I certify that the information given on this form is, to my knowledge, correct").span(2), skip(),
                 wrapped("If someone other than the taxpayer or the partnership prepared").span(2));
        grid.row(wrapped("and complete, and fully discloses the reporting taxpayer's foreign property and").span(2), skip(),
                 wrapped("this form, provide their:").span(2));
        grid.note("related information.");
        grid.row("First name", "Last name", skip(), label("Preparer name").span(2));
        grid.row(text("fld_Cert_FirstName"), text("fld_Cert_LastName"), skip(), text("fld_PreparerName").span(2));
        grid.row(label("Position/title").span(2), skip(), label("Address").span(2));
        grid.row(text("fld_Position").span(2), skip(), text("fld_PreparerAddr1").span(2));
        // Three skipped columns, the left half and the gap, put the second address line under the
        // first.
        grid.row(skip(3), text("fld_PreparerAddr2").span(2).describedAs("Address, second line"));
        grid.row("Phone", "Date", skip(), "Postal code", "Telephone");
        // The date is set to today when the form moves to a new year.
        grid.row(text("fld_Phone"), date("fld_date"), skip(), text("fld_PreparerPostcode"), text("fld_PreparerPhone"));
        grid.note("Note: Phone numbers should contain No blank spaces. Please use format (999)888-7777 or 1(999)888-7777");
    }

    void addFilingStatus(PageBuilder& page)
    {
        using namespace cells;

        // The first row fills the four columns as 2 + 1 + 1. The confirmation code stands in the
        // second, beside its button.
        Grid grid = page.grid({240, 170, 50, 170});
        grid.row(label("Netfile/Efile Filing Status").bold(10).span(2), label("Date:").right(), text("fld_FilingDate"));
        grid.row(radio("fld_FilingStatus", Form::NotFiled, "Not filed yet"));
        // The code is shown but can't be typed. GetFormDataByFieldNum gives it out only while this
        // button's status is set.
        grid.row(radio("fld_FilingStatus", Form::Filed, "Filed successfully and confirmation:"),
                 text("fld_ConfirmCode").describedAs("Confirmation code").readOnly());
        grid.row(radio("fld_FilingStatus", Form::Amended, "Amended"));
        grid.row(radio("fld_FilingStatus", Form::AmendedAndRefiled, "Amended and re-Filed"));
        // Not static like the other sections, because it keeps the group for afterBinding.
        fld_FilingStatus = &page.group("fld_FilingStatus");
    }
};
