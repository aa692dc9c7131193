/*
 * Pairs each editor's document class with its view class in a wxDocTemplate, and files it with the
 * manager under a description.
 */
#include "app/Editors.h"

#include "physics/model/PhysicsDocument.h"
#include "physics/view/PhysicsView.h"
#include "shapes/view/ShapesView.h"
#include "sounds/model/SoundsDocument.h"
#include "sounds/view/SoundsView.h"

#include <wx/docview.h>

namespace {

template <typename Document, typename View>
void Register(wxDocManager* manager, const wxString& name)
{
    // The template hands itself to the manager, which owns it.
    new wxDocTemplate(manager, name, "*", "", "", name, name, wxCLASSINFO(Document),
                      wxCLASSINFO(View), wxTEMPLATE_VISIBLE);
}

} // namespace

void RegisterEditors(wxDocManager* manager)
{
    // VantorelDocManager's FindTemplate compares these descriptions with what KindOfFile returns,
    // so a name changed here alone would no longer be found.
    Register<ShapesDocument, ShapesView>(manager, "Shapes");
    Register<SoundsDocument, SoundsView>(manager, "Sounds");
    Register<PhysicsDocument, PhysicsView>(manager, "Physics");
}
