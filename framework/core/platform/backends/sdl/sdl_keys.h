// SDL key codes to the virtual-key codes of the window messages.
#pragma once

// `keycode` follows the keyboard layout, `scancode` the key's place; letters go by layout,
// the digit row and everything else by place (a Slovak layout has letters on the digit
// row, but those keys still report '1' to '9'). 0 when the key has no virtual-key code.
int SdlKeyToVirtualKey(int keycode, int scancode);
