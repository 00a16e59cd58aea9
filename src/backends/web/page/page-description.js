// The game told in the page's own words, for screen readers: the layer in #description beside the
// canvas, kept in step by the game (backends/web/PageDescription) each time what it describes
// changes. The screen's title is its heading, each group a section of text and real buttons, a
// dialog a modal group that takes the focus while it shows (and gives it back), and what just
// happened goes to a polite live region. A button here presses the game's own button: the game
// taps it through the pointer, as the keyboard does. The canvas stays the one thing drawn; the
// layer is visually hidden but for the focused control, which shows over the game as a caption.
//
// The game calls Module.wordwheelDescription.describe(json), announce(text) and focus(id); the layer
// calls the game's wordwheel_description_press/focus/key/motion and wordwheel_back (Escape).
"use strict";
(function () {
  const root = document.getElementById("description");
  if (!root || !window.Module) return;

  const heading = document.createElement("h1");
  heading.tabIndex = -1;
  const screen = document.createElement("div");
  const dialog = document.createElement("section");
  dialog.setAttribute("role", "dialog");
  dialog.setAttribute("aria-modal", "true");
  dialog.hidden = true;
  const said = document.createElement("div");
  said.setAttribute("role", "status");
  said.setAttribute("aria-live", "polite");
  // Each saying is read as it is added, not the region again as a whole (a status is atomic).
  said.setAttribute("aria-atomic", "false");
  said.setAttribute("aria-relevant", "additions");
  said.className = "said";
  root.append(heading, screen, dialog, said);

  let shown = { title: "", groups: [], dialog: null };
  let shownDialog = null;      // the id of the dialog shown, or null
  // For each dialog shown, the control that had the focus when it opened: where the focus goes back
  // to when it closes (a dialog may open over another, as the tip card over the shop).
  const focusBefore = new Map();
  const kKeptSayings = 4;

  // The game's functions, once it runs (the page reads the motion setting itself at the start).
  const game = (name, ...args) => {
    const call = Module["_wordwheel_" + name];
    if (!call || !Module.calledRun) return;
    if (typeof args[0] === "string") Module.ccall("wordwheel_" + name, null, ["string"], args);
    else call(...args);
  };
  const focusIsHere = () => root.contains(document.activeElement);
  // Nothing else has the focus: the page has just loaded, or what had it has gone.
  const focusIsNowhere = () => !document.activeElement || document.activeElement === document.body;
  const buttonOf = (id) => root.querySelector(`button[data-id="${CSS.escape(id)}"]`);

  // ---- building the layer, keeping what stays ---------------------------------------------------

  // Makes `parent`'s children the nodes for `items` in order, reusing the node of the same key so a
  // focused control keeps its focus while the text around it changes.
  function reconcile(parent, items, keyOf, make, update) {
    const old = new Map();
    for (const node of parent.children) old.set(node.dataset.key, node);
    let at = 0;
    for (const item of items) {
      const key = keyOf(item);
      let node = old.get(key);
      old.delete(key);
      if (!node) {
        node = make(item);
        node.dataset.key = key;
      }
      update(node, item);
      if (parent.children[at] !== node) parent.insertBefore(node, parent.children[at] || null);
      at += 1;
    }
    for (const node of old.values()) node.remove();
  }

  function makeButton(control) {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.id = control.id;
    button.addEventListener("click", () => game("description_press", button.dataset.id));
    button.addEventListener("focus", () => game("description_focus", button.dataset.id));
    return button;
  }

  function updateButton(button, control) {
    if (button.textContent !== control.name) button.textContent = control.name;
    button.disabled = !control.enabled;
    if (control.on === null) button.removeAttribute("aria-pressed");
    else button.setAttribute("aria-pressed", String(control.on));
    button.tabIndex = control.tab ? 0 : -1;
  }

  function makeLine() { return document.createElement("p"); }
  function updateLine(p, text) { if (p.textContent !== text) p.textContent = text; }

  // A group: its heading (when it has a label), its lines, its controls.
  function fillGroup(section, group, level) {
    section.setAttribute("role", section === dialog ? "dialog" : "group");
    const parts = [];
    if (group.label) parts.push({ key: "label", label: group.label });
    group.lines.forEach((line, i) => parts.push({ key: "line" + i, line }));
    for (const control of group.controls) parts.push({ key: "control:" + control.id, control });
    reconcile(section, parts, (p) => p.key, (p) => {
      if (p.label !== undefined) return document.createElement(level);
      return p.line !== undefined ? makeLine() : makeButton(p.control);
    }, (node, p) => {
      if (p.label !== undefined) updateLine(node, p.label);
      else if (p.line !== undefined) updateLine(node, p.line);
      else updateButton(node, p.control);
    });
    const label = section.querySelector(level);
    if (label) {
      label.id = `description-${section === dialog ? "dialog" : group.id}-label`;
      section.setAttribute("aria-labelledby", label.id);
    } else {
      section.removeAttribute("aria-labelledby");
    }
    const lines = [...section.querySelectorAll("p")];
    lines.forEach((p, i) => { p.id = `${label ? label.id : "description-" + group.id}-line${i}`; });
    if (section === dialog && lines.length) section.setAttribute("aria-describedby", lines.map((p) => p.id).join(" "));
    else section.removeAttribute("aria-describedby");
  }

  function firstTabStop(container) {
    return [...container.querySelectorAll("button")].find((b) => !b.disabled && b.tabIndex >= 0) || null;
  }

  function render(next) {
    const hadFocus = focusIsHere();
    const focusedId = hadFocus && document.activeElement.dataset ? document.activeElement.dataset.id : "";
    const titleChanged = next.title !== shown.title;
    heading.textContent = next.title;
    reconcile(screen, next.groups, (g) => g.id, (g) => {
      const section = document.createElement("section");
      section.dataset.group = g.id;
      return section;
    }, (section, g) => fillGroup(section, g, "h2"));
    const opened = next.dialog && next.dialog.id !== shownDialog;
    const closed = shownDialog !== null && (!next.dialog || next.dialog.id !== shownDialog);
    const closing = shownDialog;
    // Back to a dialog that was under the one closing (the shop, under its tip card).
    const returning = !!next.dialog && focusBefore.has(next.dialog.id);
    if (opened && !returning) focusBefore.set(next.dialog.id, focusedId);
    if (next.dialog) {
      // A dialog opened afresh starts empty, so its controls are new.
      if (opened) dialog.replaceChildren();
      fillGroup(dialog, next.dialog, "h2");
    }
    dialog.hidden = !next.dialog;
    screen.inert = !!next.dialog;
    shownDialog = next.dialog ? next.dialog.id : null;
    shown = next;

    // The focus follows the player into a dialog and back out of it, and to the new screen's
    // heading when the control that had it has gone; a player on the canvas keeps the canvas.
    const ours = hadFocus || focusIsNowhere() || focusIsHere();
    const usable = (button) => button && !button.disabled && !button.closest("[inert]") ? button : null;
    const back = closed && !titleChanged ? usable(buttonOf(focusBefore.get(closing) || "")) : null;
    if (closed && returning) focusBefore.delete(closing);
    if (!next.dialog) focusBefore.clear();
    if (!ours) return;
    if (opened) {
      // Into the dialog: where the player was in it, when it shows again from under another.
      (back && dialog.contains(back) ? back : firstTabStop(dialog) || heading).focus();
    } else if (closed) {
      // Back where the player was, unless the dialog led to another screen (the loading cover).
      (back || (titleChanged ? heading : firstTabStop(screen) || heading)).focus();
    } else if (!focusIsHere()) {
      // The control that had the focus went (a menu panel gave way to another): the same control
      // again if it is back, else the first of the panel in sight, or the new screen's heading.
      const again = usable(focusedId && buttonOf(focusedId));
      (again && !titleChanged ? again : titleChanged ? heading : firstTabStop(screen) || heading).focus();
    }
  }

  // ---- the keyboard on the layer ----------------------------------------------------------------

  // Keys typed here are the layer's: the game's own listener on the window does not hear them (it
  // would stop Tab from moving between these buttons). Letters, Backspace and Escape go to the game;
  // Enter ends a word being typed, and otherwise presses the focused button as on any page; Space
  // presses the focused button, or shuffles when the focus is on no button.
  function typingAWord() {
    const wheel = shown.groups.find((g) => g.id === "wheel");
    return !!wheel && wheel.controls.some((c) => c.id === "enter");
  }

  function onKeyDown(e) {
    e.stopPropagation();
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    const onButton = e.target instanceof HTMLButtonElement;
    if (e.key === "Escape") {
      e.preventDefault();
      game("back");
    } else if (/^[a-zA-Z]$/.test(e.key)) {
      e.preventDefault();
      game("description_key", e.key.toUpperCase().charCodeAt(0));
    } else if (e.key === "Backspace") {
      e.preventDefault();
      game("description_key", 1);
    } else if (e.key === "Enter" && (typingAWord() || !onButton)) {
      e.preventDefault();
      game("description_key", 2);
    } else if (e.key === " " && !onButton) {
      e.preventDefault();
      game("description_key", 3);
    }
  }
  for (const type of ["keydown", "keyup", "keypress"])
    root.addEventListener(type, type === "keydown" ? onKeyDown : (e) => e.stopPropagation());

  // ---- motion ---------------------------------------------------------------------------------

  const lessMotion = window.matchMedia ? window.matchMedia("(prefers-reduced-motion: reduce)") : null;
  const reducedMotion = () => (lessMotion && lessMotion.matches ? 1 : 0);
  if (lessMotion) lessMotion.addEventListener("change", () => game("description_motion", reducedMotion()));

  function announce(text) {
    const p = document.createElement("p");
    p.textContent = text;
    said.append(p);
    while (said.children.length > kKeptSayings) said.firstElementChild.remove();
  }

  // ---- the page's own notices ---------------------------------------------------------------

  // The notice that progress cannot be saved (#saving, shown by the page at its foot) is said here
  // too, as it appears or changes: a live region that appears with its words is not always read.
  const saving = document.getElementById("saving");
  let savingSaid = "";
  if (saving) {
    new MutationObserver(() => {
      const now = saving.hidden ? "" : saving.textContent;
      if (now && now !== savingSaid) announce(now);
      savingSaid = now;
    }).observe(saving, { attributes: true, attributeFilter: ["hidden"], childList: true, characterData: true, subtree: true });
    // The focused control's caption stands above the notice rather than over it, however many lines
    // the notice takes (zoomed in, it wraps).
    if (window.ResizeObserver)
      new ResizeObserver(() => root.style.setProperty("--foot", `${saving.hidden ? 0 : saving.offsetHeight}px`)).observe(saving);
  }

  Module.wordwheelDescription = {
    describe: (json) => render(JSON.parse(json)),
    announce,
    // The game's focus ring moved (Tab on the canvas): the page's focus goes with it.
    focus: (id) => {
      const button = id && buttonOf(id);
      if (button && document.activeElement !== button && !button.closest("[inert]")) button.focus();
    },
    reducedMotion,
  };
})();
