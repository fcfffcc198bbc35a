// tf_CUHSPol: a node of a tree of elements. Each node holds at most one element and owns
// its child nodes; the tree draws, informs and deletes its elements as a unit, children
// placed relative to the element of their parent node.
#pragma once
#include "core/array.h"
#include "core/platform/direct_draw.h"

class tf_CPol;

class tf_CUHSPol {
public:
    tf_CUHSPol* parent = nullptr;
    bool alive = true;             // false switches off the whole subtree
    tf_CPol* element = nullptr;    // owned only when its group_owned flag is set
    tf_CARRE children{0, 0, 2};    // tf_CUHSPol*, owned
    int max_children = 50;

    tf_CUHSPol();
    explicit tf_CUHSPol(tf_CPol* element);
    virtual ~tf_CUHSPol();
    tf_CUHSPol(const tf_CUHSPol&) = delete;
    tf_CUHSPol& operator=(const tf_CUHSPol&) = delete;

    void INIC(tf_CPol* element);
    // Adds the element in a new child node, placed relative to this node's element.
    void PRIDAJ(tf_CPol* element, int rel_x, int rel_y);
    void PRIDAJ(tf_CPol* element);
    void PRIDAJ(tf_CUHSPol* node);
    // Switches off every sibling of this node.
    void zivy_vyhradne();
    // Re-anchors the elements of the direct children.
    void Rodic_reset_deti();

    void ZOBRAZ(IDirectDrawSurface* target);
    bool INFORMUJ_SA(int x, int y, int event);
    bool INFORMUJ_MA(int* id);
    bool INFORMUJ_SA_KLAV(int key);

private:
    tf_CUHSPol* DIETA(int index);
};
