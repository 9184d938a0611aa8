# Shared by the scripts that drive the settings dialog: where its controls are on the screen,
# and the settings file as the program writes it.

SETTINGS_CAPTION="Mirenza設定"

# The key in code page 932; CRLF line endings.
KEY=$'Pomuru\x8f\x6f\x8c\xbb\x97\xa6'
settings_file() { # settings_file RATE
    printf '[Velloran Saver]\r\n%s=%s\r\n' "$KEY" "$1"
}

# 226 x 150 pixels, centred on a 1024 x 768 screen; without a window manager there is no frame.
DIALOG_X=399
DIALOG_Y=309
# Points inside the dialog, in its own pixels.
OK_BUTTON="184 87"
CANCEL_BUTTON="184 111"
SLIDER_TROUGH_RIGHT="185 22"  # right of the thumb while the rate is below 60

click_dialog() { # click_dialog X Y
    xdotool mousemove $((DIALOG_X + $1)) $((DIALOG_Y + $2)) click 1
}
