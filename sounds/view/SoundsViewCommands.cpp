// What the controls and the menu commands do.

#include "app/Menus.h"
#include "common/FileDialogs.h"
#include "common/NumberField.h"
#include "common/Numbers.h"
#include "sounds/model/SoundsDocument.h"
#include "sounds/view/SoundsView.h"

#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

// Each pair of list entries shares a handler, which tells the lists apart by the event's object.
// The flag checkboxes have consecutive ids, so a single range entry serves them all. The lists'
// mouse clicks are bound in CreatePermutationList instead.
wxBEGIN_EVENT_TABLE(SoundsView, wxView)
    EVT_LISTBOX(CLASS_LIST, SoundsView::SoundClassChanged)
    EVT_TEXT(CLASS_ID_FIELD, SoundsView::SoundClassIdChanged)
    EVT_RADIOBOX(VOLUME_RADIO_BOX, SoundsView::VolumeButtonChanged)
    EVT_CHOICE(CHANCE_CHOICE, SoundsView::ChanceMenuChanged)
    EVT_COMMAND_RANGE(FIRST_FLAG_CHECKBOX, LAST_FLAG_CHECKBOX, wxEVT_CHECKBOX,
                      SoundsView::FlagsChanged)
    EVT_TEXT(LOW_PITCH_FIELD, SoundsView::LowPitchValueChanged)
    EVT_TEXT(HIGH_PITCH_FIELD, SoundsView::HighPitchValueChanged)
    EVT_LISTBOX(EIGHT_BIT_LIST, SoundsView::SoundPermutationSelected)
    EVT_LISTBOX(SIXTEEN_BIT_LIST, SoundsView::SoundPermutationSelected)
    EVT_LISTBOX_DCLICK(EIGHT_BIT_LIST, SoundsView::SoundPermutationDoubleClicked)
    EVT_LISTBOX_DCLICK(SIXTEEN_BIT_LIST, SoundsView::SoundPermutationDoubleClicked)
    EVT_MENU(wxID_DELETE, SoundsView::MenuDelete)
    EVT_MENU(MENU_SOUNDS_ADD_CLASS, SoundsView::MenuAddSoundClass)
    EVT_MENU(MENU_SOUNDS_EXPORT_SOUND, SoundsView::MenuExportSound)
    EVT_MENU(MENU_SOUNDS_IMPORT_SOUND, SoundsView::MenuImportSound)
wxEND_EVENT_TABLE()

void SoundsView::SoundClassChanged(wxCommandEvent&)
{
    // Update reads the new class from the list itself. The permutation selection starts afresh, as
    // an index from the previous class means nothing in this one.
    Update();
}

void SoundsView::SoundClassIdChanged(wxCommandEvent& event)
{
    // Text that does not parse leaves the stored id as it was.
    const auto id = ParseInteger(event.GetString());
    EditSettings([&](SoundsDefinition& definition) {
        if (id)
            definition.mClassId = static_cast<std::int16_t>(*id);
    });
    // The field is told the id that is now stored, read back from the definition that the form
    // shows.
    if (const SoundsDefinition* shown = ShownDefinition())
        mClassIdField->AfterEdit(shown->mClassId);
    else
        mClassIdField->AfterEdit(false, wxEmptyString); // no class to store it in
}

void SoundsView::VolumeButtonChanged(wxCommandEvent& event)
{
    // The position of the button is the stored value: 0 for Soft, 1 for Medium, 2 for Loud.
    // FillForm relies on the same order.
    EditSettings([&](SoundsDefinition& definition) {
        definition.mBehavior = static_cast<std::int16_t>(event.GetSelection());
    });
}

void SoundsView::ChanceMenuChanged(wxCommandEvent& event)
{
    // SetChance takes the position in the menu and not a percentage: choosing 70% passes 3.
    EditSettings([&](SoundsDefinition& definition) { definition.SetChance(event.GetSelection()); });
}

void SoundsView::FlagsChanged(wxCommandEvent& event)
{
    // The distance from the first id is the bit number. The third checkbox gives 1 << 2, a mask of
    // 4.
    const unsigned mask = 1U << (event.GetId() - FIRST_FLAG_CHECKBOX);
    EditSettings([&](SoundsDefinition& definition) {
        // The bit is cleared first and then set again if the box is ticked, so the other bits keep
        // their values. With flags of 5 and a mask of 4, unticking leaves 1, and ticking gives 5
        // again.
        definition.mSoundFlags = (definition.mSoundFlags & ~mask) | (event.IsChecked() ? mask : 0);
    });
}

void SoundsView::LowPitchValueChanged(wxCommandEvent& event)
{
    EditPitch(mLowPitchField, &SoundsDefinition::mLowPitch, event.GetString());
}

void SoundsView::HighPitchValueChanged(wxCommandEvent& event)
{
    EditPitch(mHighPitchField, &SoundsDefinition::mHighPitch, event.GetString());
}

// Serves both pitch fields, with the member pointer saying which pitch to store.
void SoundsView::EditPitch(NumberField* field, double SoundsDefinition::*pitch,
                           const wxString& text)
{
    const auto number = ParseReal(text);
    // There is no value in two cases: the text is not a number, or NearestPitch has no pitch to
    // offer for it. Either way the stored pitch stays.
    const auto value = number ? SoundsDefinition::NearestPitch(*number) : std::nullopt;
    EditSettings([&](SoundsDefinition& definition) {
        if (value)
            definition.*pitch = *value;
    });
    // What is stored may differ from what was typed, since NearestPitch chose it. The field
    // therefore gets the stored pitch, along with whether the text was accepted.
    if (const SoundsDefinition* shown = ShownDefinition())
        field->AfterEdit(value.has_value(), wxString::FromCDouble(shown->*pitch));
    else
        field->AfterEdit(false, wxEmptyString); // no class to store it in
}

// The way for form edits to reach the document. Applying the edit to the selected class in each
// source that has it keeps the 8-bit and 16-bit settings the same. Without a class, the edit is
// not called and the document is not marked as modified.
void SoundsView::EditSettings(const std::function<void(SoundsDefinition&)>& edit)
{
    for (int source = 0; source < SoundsDocument::kMaxSources; ++source) {
        if (SoundsDefinition* definition = Definition(source)) {
            edit(*definition);
            mDocument->Modify(true);
        }
    }
}

// A click where a list has no entry selects nothing there. It must still take the selection away
// from the other list, or Delete would remove a sound from that one.
void SoundsView::PermutationListClicked(wxMouseEvent& event)
{
    // A click in the list that already owns the selection leaves it alone.
    if (SourceOf(event.GetEventObject()) != mSelectedSource)
        SelectPermutation(wxNOT_FOUND, wxNOT_FOUND);
    // The list needs the click too, to select the entry under the mouse. Its own event then
    // arrives after this one and sets the new selection.
    event.Skip();
}

void SoundsView::SoundPermutationSelected(wxCommandEvent& event)
{
    const int source = SourceOf(event.GetEventObject());
    // If the list reports that it has no selection, SelectPermutation clears the source as well.
    SelectPermutation(source, ListOf(source)->GetSelection());
}

void SoundsView::SoundPermutationDoubleClicked(wxCommandEvent&)
{
    // A double click while nothing is selected plays nothing.
    if (const AppleSoundHeader* permutation = SelectedPermutation()) {
        // The busy cursor lasts until the end of this block, and so for the whole of the PlaySound
        // call.
        const wxBusyCursor busy;
        permutation->PlaySound();
    }
}

// Only from the list that holds the focus: after a delete the selection may move to the other
// list while the focus stays, and a second Delete would take a sound the user did not point at.
void SoundsView::MenuDelete(wxCommandEvent&)
{
    // Both tests are needed. With the focus outside the lists and nothing selected, both sources
    // are wxNOT_FOUND and compare equal, and the missing permutation is what stops the command.
    if (SourceOf(wxWindow::FindFocus()) != mSelectedSource || !SelectedPermutation())
        return;
    Definition(mSelectedSource)->DeletePermutation(mSelectedPermutation);
    mDocument->Modify(true);
    // Deleting shifts the later permutations down by one, so the lists are rebuilt. The selection
    // then goes to the first entry of the first non-empty list, with the 8-bit one tried first.
    Update();
}

void SoundsView::MenuAddSoundClass(wxCommandEvent&)
{
    if (!mDocument->AddSoundDefinition())
        return;
    // The count is taken before the new entry is in, which numbers classes from 0: the fourth
    // becomes "Sound 3". Appending leaves the list's selection alone, so Update stays on the
    // current class, or takes the first one if there was none.
    mClassList->Append(wxString::Format("Sound %u", mClassList->GetCount()));
    Update();
}

void SoundsView::MenuExportSound(wxCommandEvent&)
{
    const AppleSoundHeader* permutation = SelectedPermutation();
    if (!permutation) {
        ShowMessage("Error : No selection",
                    "Sorry, you need to select a sound class and a permutation to export a sound");
        return;
    }

    // Filter indexes count from 0 in the order of the wildcard string below, so this must change
    // if the order there does.
    constexpr int kAiffFilter = 1;
    // The suggested name holds both indexes, counted from 0: permutation 1 of class 4 gives "Sound
    // 4-1.wav".
    wxFileDialog dialog(mFrame, "Choose a file name :", "",
                        wxString::Format("Sound %d-%d.wav", mSelectedClass, mSelectedPermutation),
                        "WAV files (*.wav)|*.wav|AIFF files (*.aif)|*.aif",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() == wxID_OK)
        permutation->SaveToWaveOrAiff(FileDialogAnswer(dialog),
                                      dialog.GetFilterIndex() == kAiffFilter);
}

void SoundsView::MenuImportSound(wxCommandEvent&)
{
    // The focus decides here and not the selection, because an empty list has no entry to select
    // and must still be able to receive its first sound. It has to be read before the dialog opens
    // and takes the focus away.
    const int source = SourceOf(wxWindow::FindFocus());
    if (source == wxNOT_FOUND) {
        ShowMessage(
            "Error: No selection",
            "Sorry, you need to select a sound class and 8-bit or 16-bit to import a sound");
        return;
    }
    // A list can have the focus while the file has no class, and then there is nothing to import
    // into.
    SoundsDefinition* target = Definition(source);
    if (!target)
        return;
    // Tested before the dialog, so that the user does not choose a file in vain.
    if (target->GetPermutationCount() >= SoundsDefinition::kMaxPermutations) {
        ShowMessage("Error: permutation limit reached",
                    "There are already five permutations for this sound");
        return;
    }

    wxFileDialog dialog(mFrame, "Choose a sound file to add", "", "",
                        "Common sound files (AIFF, WAV)|*.aif;*.wav", wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // A failed import ends here, without marking the document as modified or refilling the lists.
    if (!target->NewPermutation(FileDialogAnswer(dialog))) {
        ShowMessage("Error", "Error importing sound");
        return;
    }
    mDocument->Modify(true);
    // Refilling moves the selection back to the default entry, which need not be the new sound.
    Update();
}

void SoundsView::ShowMessage(const wxString& title, const wxString& text) const
{
    wxMessageBox(text, title, wxOK | wxICON_EXCLAMATION, mFrame);
}
