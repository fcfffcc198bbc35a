/*
 * Keeps a tree of UI elements in which each node pairs one optional element with an owned list of
 * child nodes, so that drawing, mouse, click and key handling cover a whole group in one call.
 * Drawing and mouse events go to the parent first, then to the children in the order they were
 * added. Click and key queries go to the last-added child first and stop at the first one that
 * reports. A node whose alive flag is false is skipped together with its whole subtree. Deleting a
 * node deletes its child nodes and, for the element classes listed below that are marked
 * group_owned, its element.
 */
#include "widgets/element_group.h"
#include "core/class_ids.h"
#include "core/log.h"
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"

tf_CUHSPol::tf_CUHSPol() {}

// Only logs; the node gets no parent here. PRIDAJ(tf_CUHSPol*) sets the parent when the node is
// added.
tf_CUHSPol::tf_CUHSPol(tf_CPol* e) : element(e) {
    if (e && e->name[0])
        _tf_LOG_("TF_UHSPol_w", 22, "tf_CUHSPol::tf_CUHSPol(.) s prvkom", e->name);
    else
        tf_LOG_Line("TF_UHSPol_w", 24, "tf_CUHSPol::tf_CUHSPol(.)");
}

// Whether the group deletes an owned element of this class. Labels, icon fields, edit
// boxes and the unnamed ids stay with whoever made them.
static bool GroupDeletes(int class_id) {
    switch (class_id) {
    case tf_ID_CPol: case tf_ID_CDAS: case tf_ID_CDS: case tf_ID_CTlac: case tf_ID_CPosuv:
    case tf_ID_CDPrep: case tf_ID_CDUI: case tf_ID_CDUIR: case tf_ID_CDDialog_EFEKT:
    case tf_ID_CDDialog: case tf_ID_CFoliaText: case tf_ID_CFoliaFaz:
        return true;
    default:
        return false;
    }
}

tf_CUHSPol::~tf_CUHSPol() {
    // Each child node is deleted first, taking its own subtree with it, and its slot is nulled so
    // the list holds no dangling pointer before its count is reset.
    for (int i = 0; i < children.count; i++) {
        delete DIETA(i);
        children.items[i] = nullptr;
    }
    // The element is deleted only when both its flag and its class allow it; any other element
    // stays with whoever made it.
    if (element && element->group_owned && GroupDeletes(element->class_id)) delete element;
    children.Zhod_count();
}

tf_CUHSPol* tf_CUHSPol::DIETA(int index) { return static_cast<tf_CUHSPol*>(children.items[index]); }

void tf_CUHSPol::INIC(tf_CPol* e) { element = e; }

void tf_CUHSPol::PRIDAJ(tf_CPol* e, int rx, int ry) {
    // A full node drops the element silently. With the default max_children of 50, the 51st add
    // does nothing and the caller keeps the element.
    if (children.count >= max_children) return;
    auto* node = new tf_CUHSPol();
    // A node the list cannot take goes again, before it holds the element.
    if (!children.Add(node)) {
        delete node;
        return;
    }
    node->element = e;
    node->parent = this;
    if (e) {
        e->rel_x = rx;
        e->rel_y = ry;
        // The element's parent is this node's element, not the new node. If this node has no
        // element, the child has no parent to be placed from.
        e->parent = element;
    }
}

void tf_CUHSPol::PRIDAJ(tf_CPol* e) { PRIDAJ(e, 0, 0); }

void tf_CUHSPol::PRIDAJ(tf_CUHSPol* node) {
    if (!node || children.count >= max_children) return;
    // On success this node owns the added node and will delete it. When the list is full or Add
    // fails, the caller still owns it.
    if (children.Add(node)) node->parent = this;
}

void tf_CUHSPol::zivy_vyhradne() {
    if (!parent) return;
    for (int i = 0; i < parent->children.count; i++) {
        tf_CUHSPol* sibling = parent->DIETA(i);
        // Only the siblings are switched off; this node's own alive flag is left as it is.
        if (sibling != this) sibling->alive = false;
    }
}

void tf_CUHSPol::Rodic_reset_deti() {
    for (int i = 0; i < children.count; i++)
        if (tf_CPol* e = DIETA(i)->element) e->Rodic_reset();
}

void tf_CUHSPol::ZOBRAZ(IDirectDrawSurface* target) {
    if (!alive) return;
    if (element) element->ZOBRAZ(target);
    // Children draw after the element, so on the same surface they land over it.
    for (int i = 0; i < children.count; i++) DIETA(i)->ZOBRAZ(target);
}

bool tf_CUHSPol::INFORMUJ_SA(int px, int py, int event) {
    if (!alive) return false;
    if (element) {
        element->INFORMUJ_SA(px, py, event);
        // While the element is held under a moving pointer (being dragged), the children only
        // follow it through Rodic_reset_deti and get no event this time.
        if (event == tf_MYS_POHYB && element->JE_DRZANY()) {
            Rodic_reset_deti();
            return true;
        }
    }
    for (int i = 0; i < children.count; i++) DIETA(i)->INFORMUJ_SA(px, py, event);
    return true;
}

bool tf_CUHSPol::INFORMUJ_MA(int* out_id) {
    if (!alive) return false;
    if (element && element->class_id == tf_ID_CTlac) {
        auto* button = static_cast<tf_CTlac*>(element);
        if (button->STLACENE()) {
            *out_id = button->id;
            return true;
        }
    } else if (element && element->class_id == tf_ID_CDDialog) {
        int inner = -1;
        if (static_cast<tf_CDDialog*>(element)->INFORMUJ_MA(&inner)) {
            *out_id = inner;
            return true;
        }
    }
    // The loop runs in reverse, so the child added last (drawn on top) answers first; the first
    // hit stops the search.
    for (int i = children.count - 1; i >= 0; i--)
        if (DIETA(i)->INFORMUJ_MA(out_id)) return true;
    return false;
}

bool tf_CUHSPol::INFORMUJ_SA_KLAV(int key) {
    if (!alive) return false;
    if (element && element->class_id == tf_ID_CDEDB) {
        if (static_cast<tf_CDEDB*>(element)->INFORMUJ_SA_KLAV(key)) return true;
    } else if (element && element->class_id == tf_ID_CDDialog) {
        if (static_cast<tf_CDDialog*>(element)->INFORMUJ_SA_KLAV(key)) return true;
    }
    // Same reverse order as clicks: the last-added child gets the key first, and the first one
    // that takes it ends the search.
    for (int i = children.count - 1; i >= 0; i--)
        if (DIETA(i)->INFORMUJ_SA_KLAV(key)) return true;
    return false;
}
