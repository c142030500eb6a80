#pragma once

namespace fm {

/// Where a page is put.
enum class UIType {
    Normal,    ///< a window
    Fixed,     ///< always there, and drawn over the windows
    PopUp,     ///< over everything
    None,      ///< left under its pool
    SubPanel,  ///< a tab, under its parent page's node of the same name
};

/// Whether closing a page that is not on top takes it off the list of shown pages: the two in the middle do.
enum class UIMode { DoNothing, HideOther, NeedBack, NoNeedBack };

/// What backdrop a page is meant to have. Its template brings the backdrop; the framework builds none.
enum class UICollider { None, Normal, WithBg };

}  // namespace fm
