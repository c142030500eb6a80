# Draws the minutes of a campaign (./run campaign writes them to build/campaign/minutes.csv) as an SVG: the income
# per minute shown and the coins earned, on a scale of powers of ten, with the purchases of each minute as bars below
# and a numbered line where each world begins.
#   awk -f tools/pace-plot.awk build/campaign/minutes.csv > pace.svg
BEGIN {
    FS = ","
    width = 960; height = 540
    left = 72; right = 24; top = 36; bottom = 48
    barsHeight = 90
}
NR == 1 { next }
{
    n++
    minute[n] = $1; world[n] = $2; income[n] = $3; earned[n] = $6; bought[n] = $5
    if (n == 1 || $1 < first) first = $1
    if ($1 > last) last = $1
    if ($5 > mostBought) mostBought = $5
    for (i = 3; i <= 6; i += 3) {
        if ($i > 0) {
            power = log($i) / log(10)
            if (!seen || power < low) low = power
            if (!seen || power > high) high = power
            seen = 1
        }
    }
}
function x(m) { return left + (m - first) / (last - first) * (width - left - right) }
function y(v) { return top + (high - log(v) / log(10)) / (high - low) * (height - top - bottom - barsHeight) }
function line(points, colour) {
    printf "<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" points=\"%s\"/>\n", colour, points
}
END {
    if (n < 2) exit 1
    low = int(low); high = int(high) + 1
    if (mostBought < 1) mostBought = 1
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"sans-serif\" font-size=\"12\">\n", width, height
    printf "<rect width=\"%d\" height=\"%d\" fill=\"#fffdf6\"/>\n", width, height
    step = high - low > 24 ? 6 : high - low > 12 ? 3 : 1
    for (p = low; p <= high; p += step) {
        v = y(10 ^ p)
        printf "<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#e4dccb\"/>\n", left, width - right, v, v
        printf "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">1e%d</text>\n", left - 6, v + 4, p
    }
    base = height - bottom
    for (i = 1; i <= n; i++) {
        if (world[i] != world[i - 1]) {
            printf "<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%d\" y2=\"%d\" stroke=\"#b9ad95\" stroke-dasharray=\"4 3\"/>\n", x(minute[i]), x(minute[i]), top, base
            printf "<text x=\"%.1f\" y=\"%d\">%d</text>\n", x(minute[i]) + 4, top - 8, world[i]
        }
        if (bought[i] > 0) {
            h = bought[i] / mostBought * barsHeight
            printf "<rect x=\"%.1f\" y=\"%.1f\" width=\"1.2\" height=\"%.1f\" fill=\"#8aa86b\"/>\n", x(minute[i]), base - h, h
        }
        if (income[i] > 0) shown = shown sprintf("%.1f,%.1f ", x(minute[i]), y(income[i]))
        if (earned[i] > 0) got = got sprintf("%.1f,%.1f ", x(minute[i]), y(earned[i]))
    }
    line(got, "#e0a43a")
    line(shown, "#3d6fa8")
    for (m = 0; m <= last; m += 60) {
        if (m < first) continue
        printf "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%d h</text>\n", x(m), base + 18, m / 60
    }
    printf "<text x=\"%d\" y=\"%d\" fill=\"#3d6fa8\">income per minute shown</text>\n", left + 8, base + 38
    printf "<text x=\"%d\" y=\"%d\" fill=\"#e0a43a\">coins earned in the minute</text>\n", left + 200, base + 38
    printf "<text x=\"%d\" y=\"%d\" fill=\"#8aa86b\">purchases in the minute (at most %d)</text>\n", left + 400, base + 38, mostBought
    print "</svg>"
}
