# shellcheck shell=bash
# Sourced by the installed-program tests: what the main window tells the
# window manager under X11, read with xprop and xwininfo (x11-utils).
#
#   x_window_faults WINDOW DESKTOP_ENTRY
#       prints a line for each fault and nothing when there is none: the
#       window's class is the StartupWMClass of DESKTOP_ENTRY (so that a dock
#       matches the running window to its launcher), its size hints fix its
#       size (minimum = maximum = its size), and its Motif hints offer
#       neither maximising nor resizing.

# _MOTIF_WM_HINTS: flags (1 functions, 2 decorations are given), functions
# (1 all, 2 resize, 16 maximise), decorations (1 all, 4 sizing border,
# 64 maximise box). "All" means all but the others listed.
motif_offers() { # VALUE ALL_BIT BIT
    if (($1 & $2)); then (($1 & $3)) && return 1 || return 0; fi
    (($1 & $3))
}

x_window_faults() {
    local window=$1 entry=$2 class wanted hints min max size motif
    wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
    [ -n "$wanted" ] || echo "$entry has no StartupWMClass"
    [ "$class" = "$wanted" ] || echo "the window's class is '$class', the desktop entry's StartupWMClass '$wanted'"

    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    max=$(sed -n 's/.*program specified maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    size=$(xwininfo -id "$window" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }')
    if [ -z "$min" ] || [ "$min" != "$max" ] || [ "$min" != "$size" ]; then
        echo "the size hints do not fix the window's size $size: minimum '$min', maximum '$max'"
    fi

    motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p' | tr -d ' ')
    local flags functions decorations
    IFS=, read -r flags functions decorations _ <<<"$motif"
    if [ -z "$decorations" ]; then
        echo "no Motif hints: window managers offer every function"
        return
    fi
    if ! ((flags & 1)); then
        echo "the Motif hints leave the functions open (flags $flags)"
    else
        motif_offers "$functions" 1 16 && echo "the Motif hints offer to maximise (functions $functions)"
        motif_offers "$functions" 1 2 && echo "the Motif hints offer to resize (functions $functions)"
    fi
    if ((flags & 2)); then
        motif_offers "$decorations" 1 64 && echo "the Motif hints ask for a maximise box (decorations $decorations)"
        motif_offers "$decorations" 1 4 && echo "the Motif hints ask for a sizing border (decorations $decorations)"
    fi
    return 0
}
