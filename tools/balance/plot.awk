# Draws the rows of tools/balance/measure as three charts, one above the other.

function x(level) { return 50 + level * 6 }
function y(chart, value) { return chart * 210 + 190 - value / top[chart] * 150 }
function label(atX, atY, anchor, words) {
    printf "<text x='%g' y='%g' text-anchor='%s'>%s</text>\n", atX, atY, anchor, words
}
function dot(chart, value, colour) {
    dots = dots sprintf("<circle cx='%g' cy='%.1f' r='2.5' fill='%s'/>\n", x($1), y(chart, value), colour)
}
function frame(chart, title, aimLow, aimHigh,    tick) {
    printf "<rect x='%g' y='%g' width='840' height='%g' fill='#e4f3e6'/>\n", x(0),
        y(chart, aimHigh), y(chart, aimLow) - y(chart, aimHigh)
    label(x(0), chart * 210 + 28, "start", title)
    for (tick = 0; tick <= top[chart]; tick += top[chart] / 5) {
        printf "<path d='M%g %gh840' stroke='#ccc'/>\n", x(0), y(chart, tick)
        label(x(0) - 6, y(chart, tick) + 4, "end", tick)
    }
    for (tick = 20; tick <= 140; tick += 20) label(x(tick), y(chart, 0) + 15, "middle", tick)
}

BEGIN { top[0] = 300; top[1] = 10; top[2] = 150 }
{
    colour = NF > 3 ? "#c2402a" : "#2a62c2"
    dot(0, $2, colour)
    dot(1, $3, colour)
    if (NF > 3) { dot(2, $4, "#e0a090"); dot(2, $5, "#c2402a"); dot(2, $6, "#501008") }
}
END {
    print "<svg xmlns='http://www.w3.org/2000/svg' width='910' height='640' font-family='sans-serif' font-size='12'>"
    print "<rect width='910' height='640' fill='white'/>"
    frame(0, "Seconds that the ghost takes, by level (red: with a boss)", 90, 240)
    frame(1, "Deaths of the fair pilot, the mean of five seeds", 0, 0)
    frame(2, "Seconds that the ghost takes over a boss alone, at each difficulty", 30, 120)
    print dots "</svg>"
}
