/*
 * Shows the document's sound classes and keeps one current class and at most one current
 * permutation. OnUpdate rebuilds the list of class names and hands over to Update, which reads the
 * class from that list, refills both permutation lists and then fills the form. The list control
 * holds the class choice, and mSelectedClass is a copy that Update refreshes before anything looks
 * up a definition. Both permutation lists share one selection, which SelectPermutation writes to
 * the members and to the lists together.
 */
#include "sounds/view/SoundsView.h"

#include "app/Menus.h"
#include "common/Controls.h"
#include "common/DefaultNames.h"
#include "common/NumberField.h"
#include "sounds/model/SoundsDocument.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(SoundsView, wxView);

namespace {

// The order matters: FillPermutationLists takes its default selection from the first of these that
// has a permutation.
constexpr int kSources[] = {SoundsDocument::kEightBitSource, SoundsDocument::kSixteenBitSource};

} // namespace

void SoundsView::OnUpdate(wxView*, wxObject*)
{
    wxArrayString names;
    for (int i = 0; i < mDocument->GetSoundCount(); ++i)
        names.Add(DefaultNames::Instance()->Get("sound", i));
    mClassList->Set(names);

    // This is checked at every OnUpdate, so the message returns for as long as the sources differ.
    if (!mDocument->SourcesAgree())
        ShowMessage("Warning !",
                    "It seems 8-bit and 16-bit versions of some of this Sound file sounds have "
                    "differences. This editor will replace 16-bit sounds flags with those from "
                    "8-bit sounds, to ensure consistency. If you really need to be able to change "
                    "16-bit flags independently, please file a feature request.");
    Update();
}

void SoundsView::Update()
{
    const bool hasClasses = !mClassList->IsEmpty();
    mMenuBar->Enable(MENU_SOUNDS_IMPORT_SOUND, hasClasses);
    mMenuBar->Enable(MENU_SOUNDS_EXPORT_SOUND, hasClasses);
    mMenuBar->Enable(wxID_DELETE, hasClasses);
    // Dropping the old permutation first keeps an index of the previous class from outliving it,
    // and lets FillPermutationLists choose a new default.
    SelectPermutation(wxNOT_FOUND, wxNOT_FOUND);
    if (!hasClasses)
        return;

    // Set() leaves a wxListBox without a selection, so after OnUpdate the first class becomes
    // current.
    if (mClassList->GetSelection() == wxNOT_FOUND)
        mClassList->SetSelection(0);
    mSelectedClass = mClassList->GetSelection();
    FillPermutationLists();
    FillForm(*ShownDefinition());
}

void SoundsView::FillPermutationLists()
{
    for (const int source : kSources) {
        wxArrayString sizes;
        if (const SoundsDefinition* definition = Definition(source)) {
            for (unsigned i = 0; i < definition->GetPermutationCount(); ++i)
                sizes.Add(wxString::Format("%u", definition->GetPermutation(i)->Size()));
        }
        ListOf(source)->Set(sizes);
        // The first non-empty list wins. With no 8-bit entries and two 16-bit ones, the 16-bit
        // entry 0 is selected.
        if (!sizes.empty() && mSelectedSource == wxNOT_FOUND)
            SelectPermutation(source, 0);
    }
}

void SoundsView::FillForm(const SoundsDefinition& definition)
{
    mClassNumberText->SetLabel(wxString::Format("%d", mSelectedClass));
    mClassIdField->ShowStored(wxString::Format("%d", definition.mClassId));
    // The index in kFlags is the bit number: flags of 5 (binary 101) tick the boxes 0 and 2.
    for (std::size_t bit = 0; bit < kFlags.size(); ++bit)
        (this->*kFlags[bit].checkbox)->SetValue((definition.mSoundFlags >> bit & 1) != 0);
    // A radio box cannot show that none of its items applies.
    if (definition.mBehavior >= 0 &&
        std::cmp_less(definition.mBehavior, mVolumeRadioBox->GetCount()))
        mVolumeRadioBox->SetSelection(definition.mBehavior);
    SelectOrClear(mChanceChoice, definition.GetChance());
    mLowPitchField->ShowStored(wxString::FromCDouble(definition.mLowPitch));
    mHighPitchField->ShowStored(wxString::FromCDouble(definition.mHighPitch));
}

void SoundsView::SelectPermutation(int source, int permutation)
{
    // Without a permutation the source is dropped too, so the two members are either both set or
    // both wxNOT_FOUND.
    mSelectedSource = permutation == wxNOT_FOUND ? wxNOT_FOUND : source;
    mSelectedPermutation = permutation;
    for (const int shown : kSources)
        ListOf(shown)->SetSelection(shown == source ? permutation : wxNOT_FOUND);
}

wxListBox* SoundsView::ListOf(int source) const
{
    // Any other value, wxNOT_FOUND included, yields the 16-bit list, so callers must pass a real
    // source.
    return source == SoundsDocument::kEightBitSource ? mEightBitList : mSixteenBitList;
}

// Compares addresses, so a null pointer, as when no window has the focus, gives wxNOT_FOUND as
// well.
int SoundsView::SourceOf(const wxObject* list) const
{
    for (const int source : kSources) {
        if (list == ListOf(source))
            return source;
    }
    return wxNOT_FOUND;
}

SoundsDefinition* SoundsView::Definition(int source) const
{
    return mDocument->GetSoundDefinition(source, mSelectedClass);
}

const SoundsDefinition* SoundsView::ShownDefinition() const
{
    return Definition(SoundsDocument::kEightBitSource);
}

const AppleSoundHeader* SoundsView::SelectedPermutation() const
{
    const SoundsDefinition* definition = Definition(mSelectedSource);
    return definition ? definition->GetPermutation(mSelectedPermutation) : nullptr;
}
