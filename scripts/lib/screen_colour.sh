# Sourced by the GNOME login loop (gnome_x11_login_run.sh): where a colour shows in a screenshot.

# Prints "X Y WIDTH HEIGHT", in screen coordinates, of the smallest rectangle that holds the
# pixels close to COLOUR within the part GEOMETRY (WxH+X+Y) of the screenshot IMAGE; fails when
# fewer than MINIMUM pixels (12 unless given) are that close. Antialiased and scaled icons keep
# few pixels of the exact colour, hence a tolerance; a small one, as GNOME's amber screen-sharing
# indicator (#CD9309) must not pass for the title's orange (#FF9F0A).
colour_box() {
    local image="$1" geometry="$2" colour="$3" minimum="${4:-12}"
    local found offset_x offset_y
    offset_x=$(sed 's/^[0-9]*x[0-9]*+\(-\?[0-9]*\)+.*/\1/' <<<"$geometry")
    offset_y=$(sed 's/^.*+\(-\?[0-9]*\)$/\1/' <<<"$geometry")
    found=$(convert "$image" -crop "$geometry" +repage \
        -fuzz 8% -fill '#FF00FF' -opaque "$colour" \
        -fuzz 0 -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' \
        -format '%[fx:round(mean*w*h)] %@' info: 2>/dev/null) || return 1
    local count="${found%% *}" box="${found#* }"
    [ "$count" -ge "$minimum" ] || return 1
    local width height x y
    IFS='x+' read -r width height x y <<<"$box"
    echo "$((offset_x + x)) $((offset_y + y)) $width $height"
}

# Prints "X Y WIDTH HEIGHT", in screen coordinates, of the smallest rectangle that holds the
# pixels lighter than LIGHTNESS percent (40 unless given) within the part GEOMETRY (WxH+X+Y) of
# the screenshot IMAGE, whatever their colour: text and icons on a dark panel. Fails when fewer
# than MINIMUM pixels (12 unless given) are that light.
light_box() {
    local image="$1" geometry="$2" lightness="${3:-40}" minimum="${4:-12}"
    local found offset_x offset_y
    offset_x=$(sed 's/^[0-9]*x[0-9]*+\(-\?[0-9]*\)+.*/\1/' <<<"$geometry")
    offset_y=$(sed 's/^.*+\(-\?[0-9]*\)$/\1/' <<<"$geometry")
    found=$(convert "$image" -crop "$geometry" +repage -colorspace Gray -threshold "$lightness%" \
        -format '%[fx:round(mean*w*h)] %@' info: 2>/dev/null) || return 1
    local count="${found%% *}" box="${found#* }"
    [ "$count" -ge "$minimum" ] || return 1
    local width height x y
    IFS='x+' read -r width height x y <<<"$box"
    echo "$((offset_x + x)) $((offset_y + y)) $width $height"
}
