// Page script of the item and creature pages. Needs no library.

// Opens another page (kind "item" or "mob") or a wiki address (kind "wiki") through the screen:
// a tap on an in-page "#slb?file=...&param=..." link, which the web view hands to its screen.
// Both values are percent-encoded, so "&", "=" and "#" inside them cannot split the link.
// Returns false so a link that calls it does not follow its own address.
function linkTapped(file, kind) {
    var link = document.createElement('a');
    link.setAttribute('href', '#slb?file=' + encodeURIComponent(String(file)) +
                              '&param=' + encodeURIComponent(String(kind)));
    link.style.display = 'none';
    (document.body || document.documentElement).appendChild(link);
    link.click();
    link.parentNode.removeChild(link);
    return false;
}

// Opens or closes one brewing method; its header shows which.
function expandRecipe(id, index) {
    var area = document.getElementById(id);
    if (!area)
        return false;
    var open = !area.classList.contains('open');
    area.classList.toggle('open', open);
    var label = document.getElementById('show_brew_' + index);
    if (label && label.parentNode)
        label.parentNode.classList.toggle('open', open);
    return false;
}

// A brewed item with several methods shows the first one open.
document.addEventListener('DOMContentLoaded', function () {
    var first = document.getElementById('recipe_route_0');
    if (first && first.classList.contains('brewingRoundContainer'))
        expandRecipe('recipe_route_0', '0');
});
